// A small context for tests of the shell layer.
#pragma once

#include "vorlane/shell/context.h"

namespace vorlane::shell {

inline Context test_context() {
  return Context{
      .product_name = "Vorlane",
      .version = {0, 6, 2},
      .identifier = "org.vorlane.test.desktop",
      .windows = {},
      .acl = Acl(Grant{"main",
                       {"plugin:window|minimize", "plugin:window|close", "plugin:event|listen",
                        "plugin:event|unlisten", "plugin:app|version"}}),
      .assets = AssetTable({}, ""),
      .window_icons_png = {},
  };
}

}  // namespace vorlane::shell
