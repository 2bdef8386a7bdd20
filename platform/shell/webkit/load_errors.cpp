/*
 * Sorts a failed load's GError into the LoadError kinds: a missing error counts as other, a
 * cancelled load or one interrupted by a policy change gets none, resolver failures mean host not
 * found, TLS failures mean insecure, and I/O codes go through io_error.
 */
#include "load_errors.h"

#include <gio/gio.h>
#include <webkit2/webkit2.h>

namespace vorlane::shell::webkit {

namespace {

LoadError io_error(int code) {
  // Several codes share one kind, for example G_IO_ERROR_HOST_UNREACHABLE gives
  // kNetworkUnreachable, and any code not listed gives kOther.
  switch (code) {
    case G_IO_ERROR_CONNECTION_REFUSED:
      return LoadError::kConnectionRefused;
    case G_IO_ERROR_TIMED_OUT:
      return LoadError::kTimedOut;
    case G_IO_ERROR_NETWORK_UNREACHABLE:
    case G_IO_ERROR_HOST_UNREACHABLE:
      return LoadError::kNetworkUnreachable;
    case G_IO_ERROR_CONNECTION_CLOSED:  // the same code as G_IO_ERROR_BROKEN_PIPE
    case G_IO_ERROR_NOT_CONNECTED:
    case G_IO_ERROR_PARTIAL_INPUT:
      return LoadError::kConnectionLost;
    case G_IO_ERROR_PROXY_FAILED:
    case G_IO_ERROR_PROXY_AUTH_FAILED:
    case G_IO_ERROR_PROXY_NEED_AUTH:
    case G_IO_ERROR_PROXY_NOT_ALLOWED:
      return LoadError::kProxy;
    case G_IO_ERROR_HOST_NOT_FOUND:
      return LoadError::kHostNotFound;
    default:
      return LoadError::kOther;
  }
}

}  // namespace

std::optional<LoadError> shown_load_error(const GError* error) {
  if (error == nullptr) return LoadError::kOther;
  if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
      g_error_matches(error, WEBKIT_POLICY_ERROR,
                      WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE)) {
    return std::nullopt;
  }
  if (error->domain == G_RESOLVER_ERROR) return LoadError::kHostNotFound;
  if (error->domain == G_TLS_ERROR) return LoadError::kInsecure;
  if (error->domain == G_IO_ERROR) return io_error(error->code);
  return LoadError::kOther;
}

}  // namespace vorlane::shell::webkit
