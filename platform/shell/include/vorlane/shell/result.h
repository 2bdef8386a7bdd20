// Success-or-error values used across the shell interface. Errors are display texts: they reach
// the page unchanged as a command's error answer.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace vorlane::shell {

struct Error {
  std::string message;
};

// A value of T, or an Error.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : v_(std::move(value)) {}
  Result(Error error) : v_(std::move(error)) {}

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() & { return std::get<0>(v_); }
  const T& value() const& { return std::get<0>(v_); }
  T&& value() && { return std::get<0>(std::move(v_)); }
  const Error& error() const { return std::get<1>(v_); }

 private:
  std::variant<T, Error> v_;
};

struct Ok {};

// Success without a value, or an Error.
using Status = Result<Ok>;

inline Status ok() {
  return Ok{};
}
inline Error fail(std::string message) {
  return Error{std::move(message)};
}

}  // namespace vorlane::shell
