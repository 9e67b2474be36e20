// What an error line costs on its way to an exception hit: the redaction of a line as long as the log keeps one,
// in the shapes that make pattern engines backtrack.
#include <benchmark/benchmark.h>

#include <string>

#include "ZorvLib/Lib/Singletons/AnalyticsRedactor.h"
#include "engine/core/Log.h"

namespace {

std::string Line(int shape) {
    const size_t n = engine::Log::MAX_LINE_BYTES;
    switch (shape) {
        case 0: return std::string(n, 'a');
        case 1: return "token=" + std::string(n - 6, 'c');
        case 2: {
            std::string reply = "reply ";
            while (reply.size() < n) reply += "{\"user\":\"kim\",\"password\":\"hunter2\"} https://api.example/x?k=1 ";
            return reply;
        }
        default: return std::string(n, '7');
    }
}

void BM_RedactLogLine(benchmark::State& state) {
    const std::string line = Line(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Zorv::AnalyticsRedactor::Redact(line));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(line.size()));
}
BENCHMARK(BM_RedactLogLine)->ArgName("shape")->DenseRange(0, 3);

}  // namespace
