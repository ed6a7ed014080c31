/*
 * Defines what the benchmark times and lists it as rows. A scene is a function that fills a new
 * simulation; a workload that takes one builds it in its constructor and keeps the simulation, or
 * a save made from it, for all its runs. Rows returns only makers, so no workload is built until
 * its maker is called. Frames carry their simulation on from run to run, so their hashes depend on
 * the number of runs.
 */
#include "Workload.h"
#include "common/Bzip2.h"
#include "render/Renderer.h"
#include "render/SaveRenderer.h"
#include "simulation/Simulation.h"
#include "simulation/save/GameSave.h"
#include "simulation/save/SaveContainer.h"
#include "support/FieldChecks.h"
#include "support/Scenes.h"

namespace {

using Scene = std::function<void(Simulation&)>;

std::unique_ptr<Simulation> Build(const Scene& scene)
{
    auto sim = std::make_unique<Simulation>();
    scene(*sim);
    return sim;
}

std::uint64_t HashOf(ByteView bytes)
{
    // The value depends on the standard library's hash, so hashes compare only between builds that
    // use the same one.
    return std::hash<std::string_view>()(AsText(bytes));
}

std::uint64_t HashOf(const Surface& image)
{
    return HashOf({reinterpret_cast<const std::uint8_t*>(image.pixels), sizeof(Pixel) * image.width * image.height});
}

enum class Work { Step, Draw, StepAndDraw };

class Frames : public Workload {
public:
    Frames(const Scene& scene, Work work, const RenderPreset* display) : sim(Build(scene)), work(work)
    {
        if (display)
            renderer.ApplyPreset(*display);
    }

    void Run() override
    {
        if (work != Work::Draw)
            sim->Tick();
        if (work != Work::Step) {
            renderer.ClearScreen();
            renderer.ComposeFrame();
            renderer.FinishFrame();
        }
    }

    // Stepping alone never draws, so the screen is left out of its hash.
    std::uint64_t Hash() const override { return StateHash(*sim) ^ (work == Work::Step ? 0 : HashOf(screen)); }

private:
    const std::unique_ptr<Simulation> sim;
    const Work work;
    Graphics screen;
    // Declared last, as its initialiser uses members above it.
    Renderer renderer{&screen, sim.get()};
};

/// The worst case: the masses have changed in every frame, and the worker has a new field ready.
class GravityExchange : public Workload {
public:
    GravityExchange() { sim->gravity.Start(); }

    void Prepare() override
    {
        // Each run sets a mass one column further along the middle row; the remainder wraps the
        // index, so it stays within the row.
        sim->gravityMass[YCELLS / 2][frame++ % XCELLS] = 1;
        sim->gravity.WaitForWorker();
    }
    void Run() override { sim->gravity.Exchange(); }

private:
    const std::unique_ptr<Simulation> sim = std::make_unique<Simulation>();
    int frame = 0;
};

/// Encodes or decodes the save of a scene, or does only the part of that work that is bzip2's.
class Coding : public Workload {
public:
    enum Job { Encode, Decode, Compress, Decompress };

    // Members are initialised in the order of their declaration, and each builds on earlier ones:
    // the save gives the file, the file gives packed and document, and document gives the stream.
    // Reordering the declarations would read members that do not exist yet. All of this is done
    // whatever the job, outside the timed part.
    Coding(const Scene& scene, Job job)
        : job(job), save(*Build(scene)->Save()), file(save.Encode()), packed(file), document(UnwrapSave(file).body),
          stream(*Bzip2Compress(document))
    {}

    // A decoding run leaves the save unpacked, so it has to be packed again before the next one.
    void Prepare() override { packed.Pack(); }

    void Run() override
    {
        switch (job) {
        case Encode: file = save.Encode(); break;
        case Decode: packed.Unpack(); break;
        case Compress: Bzip2Compress(document); break;
        case Decompress: Bzip2Decompress(stream, document.size()); break;
        }
    }

    // Decoding is checked by encoding what was unpacked. The two bzip2 jobs discard their output,
    // so their hash is that of the constructor's file.
    std::uint64_t Hash() const override { return HashOf(job == Decode ? packed.Encode() : file); }

private:
    const Job job;
    const GameSave save;
    Bytes file;
    GameSave packed;
    const Bytes document, stream;
};

class Thumbnail : public Workload {
public:
    explicit Thumbnail(const Scene& scene) : save(Build(scene)->Save()->Encode()) {}

    void Run() override { picture = renderer.Render(save); }
    // Needs at least one run, as there is no picture before that.
    std::uint64_t Hash() const override { return HashOf(*picture); }

private:
    GameSave save;
    SaveRenderer renderer;
    std::optional<PixelBuffer> picture;
};

// The arguments are captured by copy, so a maker can outlive this call and make a fresh workload
// each time. A pointer among them must stay valid for as long.
template <typename Kind, typename... Arguments>
WorkloadMaker Maker(Arguments... arguments)
{
    return [=] { return std::make_unique<Kind>(arguments...); };
}

WorkloadMaker Timing(Work work, Scene scene, const RenderPreset* display = nullptr)
{
    return Maker<Frames>(scene, work, display);
}

Scene Settled(int type, int count)
{
    return [=](Simulation& sim) { BuildSettled(sim, type, count); };
}

Scene Solid(int type, int count = InnerFieldPixels)
{
    return [=](Simulation& sim) { BuildSolidBlock(sim, type, count); };
}

} // namespace

std::vector<Row> Rows()
{
    const RenderPreset* fireDisplay = &*std::ranges::find(Renderer::presets, "Fire Display", &RenderPreset::name);
    const auto coding = [](Coding::Job job) { return Maker<Coding>(Scene(BuildMixture), job); };
    using enum Work;
    // The two coding rows replace the default yardstick by bzip2's share of the same work: if
    // compressing the document alone takes 40 ms, encoding the save may take 50.
    return {
        {"step, empty field", Timing(Step, [](Simulation&) {}), 301, 0.15},
        {"step, 100,000 settled SAND", Timing(Step, Settled(QX_SAND, 100'000)), 101, 1.2},
        {"step, 100,000 settled WATR", Timing(Step, Settled(QX_WATR, 100'000)), 101, 2},
        {"step, 10,000 DMND", Timing(Step, Solid(QX_DMND, 10'000)), 301, 0},
        {"step, field full of DMND", Timing(Step, Solid(QX_DMND)), 101, 1.5},
        {"step, full-field Life soup", Timing(Step, BuildLifeSoup), 31, 2},
        {"step, 50,000 METL of wires with running sparks", Timing(Step, BuildLiveWires), 101, 1.2},
        {"draw, 100,000 particles, default display", Timing(Draw, Settled(QX_SAND, 100'000)), 101, 0.6},
        {"step and draw, 100,000 burning WOOD, fire display", Timing(StepAndDraw, BuildBurningWood, fireDisplay), 61,
         4},
        {"step and draw, field full of WATR", Timing(StepAndDraw, Solid(QX_WATR)), 101, 6},
        {"Newtonian gravity, main thread's share of a frame", Maker<GravityExchange>(), 101, 0.1},
        {"encode a full field", coding(Coding::Encode), 11, 1.25, "x bzip2", coding(Coding::Compress)},
        {"decode a full field", coding(Coding::Decode), 11, 1.25, "x bzip2", coding(Coding::Decompress)},
        {"thumbnail of a 10,000-particle save", Maker<Thumbnail>(Settled(QX_SAND, 10'000)), 21, 10},
    };
}
