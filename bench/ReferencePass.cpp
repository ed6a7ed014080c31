/*
 * Provides the work whose time other workloads are divided by. The constructor fills the field,
 * save for a margin, with one record per pixel; each run then maps the records afresh and smooths
 * their temperatures in place. Positions stay as they are, but a run starts from the temperatures
 * that the one before it left.
 */
#include "Workload.h"
#include "common/Dimensions.h"

#include <benchmark/benchmark.h>
#include <cstring>

namespace {

class ReferencePass : public Workload {
public:
    ReferencePass()
    {
        for (int y = CELL; y < YRES - CELL; y++)
            for (int x = CELL; x < XRES - CELL; x++)
                records.push_back({1, float(x), float(y), 300.0f + float(x % 7), {}});
    }

    void Run() override
    {
        std::memset(map, 0, sizeof map);
        // A cell holds the index above the lowest 8 bits and the type in them: record 5 of type 1
        // becomes 1281. As the type is 1, even record 0 differs from an empty cell's 0.
        for (int i = 0; i < int(records.size()); i++)
            map[int(records[i].y + 0.5f)][int(records[i].x + 0.5f)] = i << 8 | records[i].type;

        for (Record& record : records) {
            const int x = int(record.x + 0.5f), y = int(record.y + 0.5f);
            float sum = 0;
            int count = 0;
            // The record's own cell is among the nine, so the count is at least 1 and the division
            // below is defined.
            for (int dx = -1; dx <= 1; dx++)
                for (int dy = -1; dy <= 1; dy++)
                    if (const int cell = map[y + dy][x + dx]) {
                        sum += records[cell >> 8].temp;
                        count++;
                    }
            record.temp = sum / float(count);
        }
        benchmark::DoNotOptimize(records.data());
    }

private:
    /// As large as a particle.
    struct Record {
        int type;
        float x, y, temp;
        int rest[10];
    };

    std::vector<Record> records;
    int map[YRES][XRES];
};

} // namespace

std::unique_ptr<Workload> MakeReferencePass()
{
    return std::make_unique<ReferencePass>();
}
