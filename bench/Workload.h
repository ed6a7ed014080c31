#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// A piece of work that is ready to be timed over and over.
class Workload {
public:
    virtual ~Workload() = default;

    /// What has to happen before each run, but does not count.
    virtual void Prepare() {}
    virtual void Run() = 0;
    /// A digest of all that the runs have computed. An optimisation must leave it as it is.
    virtual std::uint64_t Hash() const { return 0; }
};

using WorkloadMaker = std::function<std::unique_ptr<Workload>()>;

/// The least work that a full field needs in a frame: rebuild the pixel map, then average each particle's temperature
/// with its eight neighbours'. Machines differ and drift, so times are judged as multiples of this one, called R.
std::unique_ptr<Workload> MakeReferencePass();

/// One line of the table.
struct Row {
    std::string name;
    WorkloadMaker make;
    int runs;     ///< fixed, so that the hash is too; the median counts
    double limit; ///< in multiples of the yardstick; 0 for none
    const char* unit = "R";
    WorkloadMaker makeYardstick = MakeReferencePass;
};

std::vector<Row> Rows();
