#pragma once
// Registration of a node class: exported fields, callable methods and signals.
//
// In the class body:      ENGINE_CLASS(Sprite, Node2D)
// In the class's .cpp:    ENGINE_REGISTER(Sprite) {
//                             cls.property("frame", &Sprite::frame);
//                             cls.method("play", &Sprite::play);
//                             cls.signal("finished", &Sprite::finished);
//                         }
// A script split over several classes adds the methods each part brings from
// that part's own file; a callable may be a function taking the node first:
//                         ENGINE_EXTEND(Player, Barrages) {
//                             cls.method("barrage_start", &Barrages::start);  // void(Player&)
//                         }
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/ClassDB.h"
#include "engine/core/Signal.h"
#include "engine/core/VariantCast.h"

namespace engine {

template <class T>
class ClassBuilder final {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // An exported field read and written in place.
    template <class C, class F>
    ClassBuilder& property(std::string name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.add_property(
            std::move(name),
            PropertyInfo{
                [member](const Node& n) { return to_variant(static_cast<const T&>(n).*member); },
                [member](Node& n, const Variant& v) {
                    static_cast<T&>(n).*member = from_variant<F>(v);
                },
                [](const Variant& v) { return VariantCast<F>::accepts(v); }});
        return *this;
    }

    // An exported field behind a getter and a setter.
    template <class G, class S>
    ClassBuilder& property(std::string name, G getter, S setter) {
        using Value = std::decay_t<std::invoke_result_t<G, const T&>>;
        info_.add_property(
            std::move(name),
            PropertyInfo{[getter](const Node& n) {
                             return to_variant(std::invoke(getter, static_cast<const T&>(n)));
                         },
                         [setter](Node& n, const Variant& v) {
                             std::invoke(setter, static_cast<T&>(n), from_variant<Value>(v));
                         },
                         [](const Variant& v) { return VariantCast<Value>::accepts(v); }});
        return *this;
    }

    template <class C, class R, class... A>
    ClassBuilder& method(std::string name, R (C::*fn)(A...)) {
        return add_method<R, A...>(std::move(name),
                                   [fn](T& self, A... a) { return (self.*fn)(a...); });
    }
    template <class C, class R, class... A>
    ClassBuilder& method(std::string name, R (C::*fn)(A...) const) {
        return add_method<R, A...>(std::move(name),
                                   [fn](T& self, A... a) { return (self.*fn)(a...); });
    }

    // A function of another class that takes the node as its first argument.
    template <class R, class... A>
    ClassBuilder& method(std::string name, R (*fn)(T&, A...)) {
        return add_method<R, A...>(std::move(name),
                                   [fn](T& self, A... a) { return fn(self, a...); });
    }

    template <class C>
    ClassBuilder& signal(std::string name, Signal C::*member) {
        info_.add_signal(std::move(name), SignalInfo{[member](Node& n) -> Signal& {
                             return static_cast<T&>(n).*member;
                         }});
        return *this;
    }

private:
    // Missing arguments take their kind's default; extra ones are dropped.
    template <class R, class... A, class F>
    ClassBuilder& add_method(std::string name, F f) {
        MethodInfo m;
        m.arg_count = sizeof...(A);
        m.invoke = [f](Node& n, const VariantList& args) -> Variant {
            return invoke_with(f, static_cast<T&>(n), args, std::index_sequence_for<A...>{},
                               static_cast<std::tuple<A...>*>(nullptr));
        };
        info_.add_method(std::move(name), std::move(m));
        return *this;
    }

    template <class F, size_t... I, class... A>
    static Variant invoke_with(const F& f, T& self, const VariantList& args,
                               std::index_sequence<I...>, std::tuple<A...>*) {
        static const Variant nil;
        using R = decltype(f(self, std::declval<A>()...));
        if constexpr (std::is_void_v<R>) {
            f(self, from_variant<std::decay_t<A>>(I < args.size() ? args[I] : nil)...);
            return {};
        } else {
            return to_variant(
                f(self, from_variant<std::decay_t<A>>(I < args.size() ? args[I] : nil)...));
        }
    }

    ClassInfo& info_;
};

template <class T>
ClassInfo& define_class(std::string_view name, const ClassInfo* base,
                        void (*bind)(ClassBuilder<T>&)) {
    ClassInfo& info = ClassDB::define(name, base);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.set_factory([] { return std::unique_ptr<Node>(std::make_unique<T>()); });
    }
    ClassBuilder<T> builder(info);
    bind(builder);
    return info;
}

// More callable methods for a class registered elsewhere.
template <class T>
void extend_class(void (*bind)(ClassBuilder<T>&)) {
    const ClassInfo& known = T::static_class_info();
    ClassBuilder<T> builder(ClassDB::define(known.name(), known.base()));
    bind(builder);
}

}  // namespace engine

// Declares the class's registry entry; place at the top of the class body.
#define ENGINE_CLASS(Type, BaseType)                                                               \
public:                                                                                            \
    using Base = BaseType;                                                                         \
    static const ::engine::ClassInfo& static_class_info();                                         \
    const ::engine::ClassInfo& class_info() const override {                                       \
        return static_class_info();                                                                \
    }                                                                                              \
    uint32_t overridden_callbacks() const override {                                               \
        if (typeid(*this) != typeid(Type)) return ::engine::NodeCallback::kEvery;                  \
        return ::engine::NodeCallback::overridden<                                                 \
            decltype(&Type::physics_process), decltype(&Type::process), decltype(&Type::input)>(); \
    }                                                                                              \
                                                                                                   \
private:

// Defines the registry entry; follow it with the body of the binding function.
#define ENGINE_REGISTER(Type)                                                  \
    static void engine_bind_##Type(::engine::ClassBuilder<Type>& cls);         \
    const ::engine::ClassInfo& Type::static_class_info() {                     \
        static const ::engine::ClassInfo& info = ::engine::define_class<Type>( \
            #Type, &Type::Base::static_class_info(), &engine_bind_##Type);     \
        return info;                                                           \
    }                                                                          \
    [[maybe_unused]] static const bool engine_registered_##Type =              \
        (Type::static_class_info(), true);                                     \
    static void engine_bind_##Type([[maybe_unused]] ::engine::ClassBuilder<Type>& cls)

// Adds methods to a class from another file; `Part` names the adding part.
#define ENGINE_EXTEND(Type, Part)                                                 \
    static void engine_extend_##Type##_##Part(::engine::ClassBuilder<Type>& cls); \
    [[maybe_unused]] static const bool engine_extended_##Type##_##Part =          \
        (::engine::extend_class<Type>(&engine_extend_##Type##_##Part), true);     \
    static void engine_extend_##Type##_##Part([[maybe_unused]] ::engine::ClassBuilder<Type>& cls)
