// A benchmark reporter that, besides the usual console table, collects one
// "name value" line per benchmark: the median of its repetitions, in the
// benchmark's time unit, or of its counter "valeur" when it has one.
#pragma once

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace ouvrables {

class Resume : public benchmark::ConsoleReporter {
  public:
    explicit Resume(const std::string& fichier) : sortie_(fichier, std::ios::app) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
            const auto compteur = run.counters.find("valeur");
            const double valeur =
                compteur != run.counters.end() ? compteur->second.value : run.GetAdjustedRealTime();
            sortie_ << run.run_name.function_name << ' ' << valeur << '\n';
        }
    }

  private:
    std::ofstream sortie_;
};

// Runs the benchmarks selected on the command line; with RESUME_BENCH set,
// the medians are appended to the file it names.
inline int ExecuterBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const char* fichier = std::getenv("RESUME_BENCH");
    if (fichier == nullptr) {
        benchmark::RunSpecifiedBenchmarks();
    } else {
        Resume resume{fichier};
        benchmark::RunSpecifiedBenchmarks(&resume);
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace ouvrables
