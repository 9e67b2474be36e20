#pragma once
// Declaring a stored record or a named enumeration once, so that the JSON gateway, the BSON and XML serializers
// and the enum helpers can walk it.
//
//   struct GiftReward { int type = 0; std::optional<std::string> Id; int quantity = 0; };
//   ZORV_RECORD(GiftReward, type, Id, quantity)          // at namespace scope, beside the struct
//
//   enum class GiftType { Jackpot = 0, Gems = 1 };
//   ZORV_ENUM(GiftType, Jackpot, Gems)                   // the names as they must be spelt
//
// ZORV_RECORD lists the members in declaration order (fields first, then what stood for properties); that order
// is the order of the JSON text. A member may also be a const getter without arguments: it is written and ignored
// when read (derived, read-only values). Members of a base record can be listed on the derived one. Both macros
// go in the namespace of the type (ADL finds them), so records nested in classes are declared after the class:
// ZORV_RECORD(LocalAnalytics::Data, ...). Up to 64 members or names.
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#define ZORV_PP_EXPAND(x) x
#define ZORV_PP_COUNT(...) ZORV_PP_EXPAND(ZORV_PP_COUNT_IMPL(__VA_ARGS__, 64, 63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1))
#define ZORV_PP_COUNT_IMPL(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, _40, _41, _42, _43, _44, _45, _46, _47, _48, _49, _50, _51, _52, _53, _54, _55, _56, _57, _58, _59, _60, _61, _62, _63, _64, N, ...) N
#define ZORV_PP_CAT(a, b) ZORV_PP_CAT_IMPL(a, b)
#define ZORV_PP_CAT_IMPL(a, b) a##b
#define ZORV_PP_FOR_EACH(F, ...) ZORV_PP_EXPAND(ZORV_PP_CAT(ZORV_PP_FE_, ZORV_PP_COUNT(__VA_ARGS__))(F, __VA_ARGS__))
#define ZORV_PP_FE_1(F, x) F(x)
#define ZORV_PP_FE_2(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_1(F, __VA_ARGS__))
#define ZORV_PP_FE_3(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_2(F, __VA_ARGS__))
#define ZORV_PP_FE_4(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_3(F, __VA_ARGS__))
#define ZORV_PP_FE_5(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_4(F, __VA_ARGS__))
#define ZORV_PP_FE_6(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_5(F, __VA_ARGS__))
#define ZORV_PP_FE_7(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_6(F, __VA_ARGS__))
#define ZORV_PP_FE_8(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_7(F, __VA_ARGS__))
#define ZORV_PP_FE_9(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_8(F, __VA_ARGS__))
#define ZORV_PP_FE_10(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_9(F, __VA_ARGS__))
#define ZORV_PP_FE_11(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_10(F, __VA_ARGS__))
#define ZORV_PP_FE_12(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_11(F, __VA_ARGS__))
#define ZORV_PP_FE_13(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_12(F, __VA_ARGS__))
#define ZORV_PP_FE_14(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_13(F, __VA_ARGS__))
#define ZORV_PP_FE_15(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_14(F, __VA_ARGS__))
#define ZORV_PP_FE_16(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_15(F, __VA_ARGS__))
#define ZORV_PP_FE_17(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_16(F, __VA_ARGS__))
#define ZORV_PP_FE_18(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_17(F, __VA_ARGS__))
#define ZORV_PP_FE_19(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_18(F, __VA_ARGS__))
#define ZORV_PP_FE_20(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_19(F, __VA_ARGS__))
#define ZORV_PP_FE_21(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_20(F, __VA_ARGS__))
#define ZORV_PP_FE_22(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_21(F, __VA_ARGS__))
#define ZORV_PP_FE_23(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_22(F, __VA_ARGS__))
#define ZORV_PP_FE_24(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_23(F, __VA_ARGS__))
#define ZORV_PP_FE_25(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_24(F, __VA_ARGS__))
#define ZORV_PP_FE_26(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_25(F, __VA_ARGS__))
#define ZORV_PP_FE_27(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_26(F, __VA_ARGS__))
#define ZORV_PP_FE_28(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_27(F, __VA_ARGS__))
#define ZORV_PP_FE_29(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_28(F, __VA_ARGS__))
#define ZORV_PP_FE_30(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_29(F, __VA_ARGS__))
#define ZORV_PP_FE_31(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_30(F, __VA_ARGS__))
#define ZORV_PP_FE_32(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_31(F, __VA_ARGS__))
#define ZORV_PP_FE_33(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_32(F, __VA_ARGS__))
#define ZORV_PP_FE_34(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_33(F, __VA_ARGS__))
#define ZORV_PP_FE_35(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_34(F, __VA_ARGS__))
#define ZORV_PP_FE_36(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_35(F, __VA_ARGS__))
#define ZORV_PP_FE_37(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_36(F, __VA_ARGS__))
#define ZORV_PP_FE_38(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_37(F, __VA_ARGS__))
#define ZORV_PP_FE_39(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_38(F, __VA_ARGS__))
#define ZORV_PP_FE_40(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_39(F, __VA_ARGS__))
#define ZORV_PP_FE_41(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_40(F, __VA_ARGS__))
#define ZORV_PP_FE_42(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_41(F, __VA_ARGS__))
#define ZORV_PP_FE_43(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_42(F, __VA_ARGS__))
#define ZORV_PP_FE_44(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_43(F, __VA_ARGS__))
#define ZORV_PP_FE_45(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_44(F, __VA_ARGS__))
#define ZORV_PP_FE_46(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_45(F, __VA_ARGS__))
#define ZORV_PP_FE_47(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_46(F, __VA_ARGS__))
#define ZORV_PP_FE_48(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_47(F, __VA_ARGS__))
#define ZORV_PP_FE_49(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_48(F, __VA_ARGS__))
#define ZORV_PP_FE_50(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_49(F, __VA_ARGS__))
#define ZORV_PP_FE_51(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_50(F, __VA_ARGS__))
#define ZORV_PP_FE_52(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_51(F, __VA_ARGS__))
#define ZORV_PP_FE_53(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_52(F, __VA_ARGS__))
#define ZORV_PP_FE_54(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_53(F, __VA_ARGS__))
#define ZORV_PP_FE_55(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_54(F, __VA_ARGS__))
#define ZORV_PP_FE_56(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_55(F, __VA_ARGS__))
#define ZORV_PP_FE_57(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_56(F, __VA_ARGS__))
#define ZORV_PP_FE_58(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_57(F, __VA_ARGS__))
#define ZORV_PP_FE_59(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_58(F, __VA_ARGS__))
#define ZORV_PP_FE_60(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_59(F, __VA_ARGS__))
#define ZORV_PP_FE_61(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_60(F, __VA_ARGS__))
#define ZORV_PP_FE_62(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_61(F, __VA_ARGS__))
#define ZORV_PP_FE_63(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_62(F, __VA_ARGS__))
#define ZORV_PP_FE_64(F, x, ...) F(x), ZORV_PP_EXPAND(ZORV_PP_FE_63(F, __VA_ARGS__))

#define ZORV_PP_RECORD_MEMBER(m) ::Zorv::RecordMember(#m, &ZorvRecordSelf::m)
#define ZORV_PP_ENUM_ENTRY(v) ::Zorv::EnumEntry<ZorvEnumSelf>{ZorvEnumSelf::v, #v}

/// Lists the members of a stored record, in declaration order.
#define ZORV_RECORD(Type, ...)                                                                      \
    [[maybe_unused]] inline auto ZorvRecordMembers(const Type*) {                                   \
        using ZorvRecordSelf = Type;                                                                \
        return std::make_tuple(ZORV_PP_FOR_EACH(ZORV_PP_RECORD_MEMBER, __VA_ARGS__));               \
    }                                                                                               \
    [[maybe_unused]] inline constexpr std::string_view ZorvRecordName(const Type*) {                \
        return ::Zorv::RecordShortName(#Type);                                                      \
    }

/// Gives an enumeration its name table (names as written, values in any order).
#define ZORV_ENUM(Type, ...)                                                                        \
    [[maybe_unused]] inline const auto& ZorvEnumNames(const Type*) {                                \
        using ZorvEnumSelf = Type;                                                                  \
        static const ::Zorv::EnumEntry<Type> names[] = {ZORV_PP_FOR_EACH(ZORV_PP_ENUM_ENTRY, __VA_ARGS__)}; \
        return names;                                                                               \
    }

namespace Zorv {

/// A data member of a record.
template <class Owner, class Member>
struct FieldMember {
    std::string_view name;
    Member Owner::*pointer;
};

/// A read-only member of a record, computed by a const getter.
template <class Owner, class Result>
struct GetterMember {
    std::string_view name;
    Result (Owner::*getter)() const;
};

template <class Owner, class Member>
    requires(!std::is_function_v<Member>)
constexpr FieldMember<Owner, Member> RecordMember(std::string_view name, Member Owner::*pointer) {
    return {name, pointer};
}

template <class Owner, class Result>
constexpr GetterMember<Owner, Result> RecordMember(std::string_view name, Result (Owner::*getter)() const) {
    return {name, getter};
}

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

/// "Outer::Inner" gives "Inner".
constexpr std::string_view RecordShortName(std::string_view qualified) {
    size_t colon = qualified.rfind("::");
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 2);
}

template <class T>
concept Record = requires(const T* p) { ZorvRecordMembers(p); };

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(const E* p) { ZorvEnumNames(p); };

template <class T>
auto MembersOf() {
    return ZorvRecordMembers(static_cast<const T*>(nullptr));
}

template <class T>
constexpr std::string_view RecordNameOf() {
    return ZorvRecordName(static_cast<const T*>(nullptr));
}

template <class M>
struct IsGetterMember : std::false_type {};
template <class O, class R>
struct IsGetterMember<GetterMember<O, R>> : std::true_type {};

}  // namespace Zorv
