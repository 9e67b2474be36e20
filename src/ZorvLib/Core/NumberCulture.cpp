/*
 * Builds cultures from ICU's symbol tables and hands out one shared current culture. Both the
 * device's locale and a locale asked for by name pass through one helper, which copies four
 * symbols as UTF-8. The current culture sits behind a mutex, is filled on first read and is given
 * out by reference, so a replaced one is retired and not freed.
 */
#include "ZorvLib/Core/NumberCulture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <memory>
#include <mutex>
#include <vector>

namespace Zorv {
namespace {

struct CurrentHolder {
    std::mutex mutex;
    std::unique_ptr<NumberCulture> culture;
};

CurrentHolder& Holder() {
    static CurrentHolder holder;
    return holder;
}

std::string Symbol(const icu::DecimalFormatSymbols& symbols, icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
    std::string out;
    symbols.getConstSymbol(which).toUTF8String(out);
    return out;
}

// Starts from the invariant symbols, so when ICU cannot load its data the result still has usable
// separators and just carries the requested name.
NumberCulture FromLocale(const icu::Locale& locale, std::string name) {
    NumberCulture culture = NumberCulture::Invariant();
    culture.name = std::move(name);
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(locale, status);
    if (U_FAILURE(status)) return culture;
    culture.groupSeparator = Symbol(symbols, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
    culture.decimalMark = Symbol(symbols, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
    culture.minusSign = Symbol(symbols, icu::DecimalFormatSymbols::kMinusSignSymbol);
    culture.currencySymbol = Symbol(symbols, icu::DecimalFormatSymbols::kCurrencySymbol);
    return culture;
}

}  // namespace

const NumberCulture& NumberCulture::Current() {
    CurrentHolder& holder = Holder();
    std::lock_guard lock(holder.mutex);
    // The device locale is read once, on the first call with nothing set; a later change of ICU's
    // default locale is not noticed here.
    if (!holder.culture) holder.culture = std::make_unique<NumberCulture>(Device());
    return *holder.culture;
}

void NumberCulture::SetCurrent(const NumberCulture& culture) {
    CurrentHolder& holder = Holder();
    std::lock_guard lock(holder.mutex);
    // Readers may hold a reference to the old culture for the length of one call: keep it alive.
    static std::vector<std::unique_ptr<NumberCulture>> retired;
    if (holder.culture) retired.push_back(std::move(holder.culture));
    holder.culture = std::make_unique<NumberCulture>(culture);
}

const NumberCulture& NumberCulture::Invariant() {
    static const NumberCulture invariant{"", ",", ".", "-", "\xC2\xA4"};
    return invariant;
}

NumberCulture NumberCulture::Device() {
    const icu::Locale& locale = icu::Locale::getDefault();
    return FromLocale(locale, locale.getName());
}

NumberCulture NumberCulture::FromName(std::string_view name) {
    std::string tag(name);
    for (char& c : tag) {
        // Language tags are written with hyphens, so "fr_FR" is parsed as "fr-FR"; the culture's
        // name keeps the caller's spelling.
        if (c == '_') c = '-';
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    if (U_FAILURE(status) || locale.isBogus()) {
        NumberCulture culture = Invariant();
        culture.name = std::string(name);
        return culture;
    }
    return FromLocale(locale, std::string(name));
}

}  // namespace Zorv
