#pragma once
// A value or the text of the error that kept it from being made.
#include <optional>
#include <string>
#include <utility>

namespace platform {

template <class T>
class Result {
public:
    static Result Success(T value) {
        Result r;
        r.m_value.emplace(std::move(value));
        return r;
    }
    static Result Failure(std::string error) {
        Result r;
        r.m_error = std::move(error);
        return r;
    }

    bool Ok() const { return m_value.has_value(); }
    explicit operator bool() const { return Ok(); }

    // Only when Ok().
    const T& Value() const& { return *m_value; }
    T& Value() & { return *m_value; }
    T&& Value() && { return std::move(*m_value); }

    // Empty when Ok().
    const std::string& Error() const { return m_error; }

private:
    Result() = default;
    std::optional<T> m_value;
    std::string m_error;
};

}  // namespace platform
