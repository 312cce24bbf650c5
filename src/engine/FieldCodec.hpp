// How a scene file's value becomes a field of a given C++ type. Each codec checks
// the value's kind and throws FieldError with a message for the author; the
// loader adds the file, line and field.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Math.hpp"
#include "engine/Audio.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneText.hpp"

namespace zorva {

class Object;
class Component;

class FieldError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A field whose value does not fit the others of its scene (an index past the end of
// the list it indexes): found once every field is set, named by the field's key.
class FieldValueError : public FieldError {
  public:
    FieldValueError(std::string field, const std::string& message)
        : FieldError(message), field_(std::move(field)) {}
    const std::string& field() const { return field_; }

  private:
    std::string field_;
};

// What a codec may ask of the scene being loaded.
class LoadContext {
  public:
    virtual ~LoadContext() = default;
    virtual Object& ResolveObject(const std::string& path) = 0;  // throws FieldError
    virtual ClipRef LoadClip(const std::string& name) = 0;       // throws FieldError
};

[[noreturn]] inline void WrongKind(const SceneValue& v, const std::string& wanted) {
    throw FieldError("expected " + wanted + ", found " + v.Describe());
}

template <class V, class = void>
struct FieldCodec;

// A number that the field's type holds: beyond it the conversion would be undefined.
template <class F>
double InRange(double d) {
    if (!std::isfinite(d) || std::abs(d) > static_cast<double>(std::numeric_limits<F>::max()))
        throw FieldError("value out of range: " + std::to_string(d));
    return d;
}

template <>
struct FieldCodec<bool> {
    static std::string TypeName() { return "a boolean"; }
    static void Set(bool& out, const SceneValue& v, LoadContext&) {
        if (v.kind != SceneValue::Kind::Bool) WrongKind(v, TypeName());
        out = v.b;
    }
};

template <>
struct FieldCodec<int32_t> {
    static std::string TypeName() { return "an integer"; }
    static void Set(int32_t& out, const SceneValue& v, LoadContext&) {
        if (v.kind != SceneValue::Kind::Int) WrongKind(v, TypeName());
        if (v.i < std::numeric_limits<int32_t>::min() || v.i > std::numeric_limits<int32_t>::max())
            throw FieldError("value out of range: " + std::to_string(v.i) +
                             " (an integer from -2147483648 to 2147483647)");
        out = static_cast<int32_t>(v.i);
    }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static std::string TypeName() { return "a number"; }
    static void Set(F& out, const SceneValue& v, LoadContext&) {
        if (v.kind != SceneValue::Kind::Int && v.kind != SceneValue::Kind::Float)
            WrongKind(v, TypeName());
        out = static_cast<F>(InRange<F>(v.Number()));
    }
};

template <>
struct FieldCodec<std::string> {
    static std::string TypeName() { return "a text in quotes"; }
    static void Set(std::string& out, const SceneValue& v, LoadContext&) {
        if (v.kind != SceneValue::Kind::String) WrongKind(v, TypeName());
        out = v.s;
    }
};

inline std::vector<double> TupleOf(const SceneValue& v, size_t n, const std::string& what) {
    if (v.kind != SceneValue::Kind::Tuple || v.items.size() != n) WrongKind(v, what);
    std::vector<double> out;
    for (const SceneValue& item : v.items)
        out.push_back(InRange<float>(item.Number()));
    return out;
}

template <>
struct FieldCodec<Vec2> {
    static std::string TypeName() { return "a point (x, y)"; }
    static void Set(Vec2& out, const SceneValue& v, LoadContext&) {
        auto n = TupleOf(v, 2, TypeName());
        out = {static_cast<float>(n[0]), static_cast<float>(n[1])};
    }
};

template <>
struct FieldCodec<Color> {
    static std::string TypeName() { return "a tint (red, green, blue, opacity)"; }
    static void Set(Color& out, const SceneValue& v, LoadContext&) {
        auto n = TupleOf(v, 4, TypeName());
        for (double d : n)
            if (d < 0 || d > 1) throw FieldError("tint components run from 0 to 1");
        out = {static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
               static_cast<float>(n[3])};
    }
};

template <>
struct FieldCodec<ClipRef> {
    static std::string TypeName() { return "an audio clip (a file name in quotes)"; }
    static void Set(ClipRef& out, const SceneValue& v, LoadContext& ctx) {
        if (v.kind == SceneValue::Kind::Null) {
            out = nullptr;
            return;
        }
        if (v.kind != SceneValue::Kind::String) WrongKind(v, TypeName());
        out = ctx.LoadClip(v.s);
    }
};

template <>
struct FieldCodec<Ref<Object>> {
    static std::string TypeName() { return "an object path"; }
    static void Set(Ref<Object>& out, const SceneValue& v, LoadContext& ctx) {
        if (v.kind == SceneValue::Kind::Null) {
            out = nullptr;
            return;
        }
        if (v.kind != SceneValue::Kind::Ref) WrongKind(v, TypeName());
        out = Ref<Object>(&ctx.ResolveObject(v.s));
    }
};

// A component field is given by the path of the object that carries the component.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static std::string TypeName() { return "the path of an object with a component"; }
    static T* ComponentOn(Object& object);  // throws FieldError; defined in Object.cpp's header
    static void Set(Ref<T>& out, const SceneValue& v, LoadContext& ctx) {
        if (v.kind == SceneValue::Kind::Null) {
            out = nullptr;
            return;
        }
        if (v.kind != SceneValue::Kind::Ref) WrongKind(v, TypeName());
        out = Ref<T>(ComponentOn(ctx.ResolveObject(v.s)));
    }
};

template <class E>
struct FieldCodec<std::vector<E>> {
    static std::string TypeName() {
        std::string item = FieldCodec<E>::TypeName();
        return "a list of " + item.substr(item.find(' ') + 1);
    }
    static void Set(std::vector<E>& out, const SceneValue& v, LoadContext& ctx) {
        if (v.kind != SceneValue::Kind::List) WrongKind(v, "a list [...]");
        std::vector<E> items(v.items.size());
        for (size_t i = 0; i < v.items.size(); ++i)
            FieldCodec<E>::Set(items[i], v.items[i], ctx);
        out = std::move(items);
    }
};

}  // namespace zorva
