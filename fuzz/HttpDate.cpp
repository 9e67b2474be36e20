// Date and time texts from outside: the "Date" header of time sites, ISO dates and tick counts of stored and received
// records, and time spans.
#include <string>

#include "FuzzSupport.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/TimeSpan.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietStart();
    const std::string_view text = fuzzsupport::Text(data, size);
    Zorv::DateTime date;
    if (ZorvUnbiasedTime::TryGetDate(text, date)) date.ToString();
    if (Zorv::DateTime::TryParseIso(text, date)) date.ToUniversalTime();
    if (Zorv::DateTime::TryParseGeneral(text, date)) date.ToString();
    Zorv::DateTime::TryParseTicks(text, date);
    Zorv::TimeSpan span;
    if (Zorv::TimeSpan::TryParse(text, span)) span.TotalSeconds();
    return 0;
}
