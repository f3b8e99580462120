#include "tests/fuzz/Fuzz.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <stdexcept>
#include <unordered_map>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

std::vector<FuzzTarget>& Singles() {
    static std::vector<FuzzTarget> singles;
    return singles;
}

std::vector<std::vector<FuzzTarget> (*)()>& Lists() {
    static std::vector<std::vector<FuzzTarget> (*)()> lists;
    return lists;
}

/// Every reader by name, and those that the fuzzer is aimed at: each one whose name begins with PAIRTILE_FUZZ_AIM.
struct Targets {
    Targets() {
        All = Singles();
        for (const auto list : Lists())
            std::ranges::move(list(), std::back_inserter(All));
        std::ranges::sort(All, {}, &FuzzTarget::Name);
        const char* aim = std::getenv("PAIRTILE_FUZZ_AIM");
        Aim = aim ? aim : "";
        for (size_t index = 0; index < All.size(); ++index) {
            if (!ByName.emplace(All[index].Name, index).second)
                throw std::logic_error("Two fuzzed readers are named " + All[index].Name);
            if (Aimed(All[index].Name))
                Kinds[KindOf(All[index].Name)].push_back(index);
        }
        for (auto& [kind, members] : Kinds)
            KindNames.push_back(kind);
        std::ranges::sort(KindNames);
        if (KindNames.empty())
            throw std::logic_error("No fuzzed reader's name begins with " + Aim);
    }

    bool Aimed(std::string_view name) const { return name.starts_with(Aim); }

    /// What precedes the first "/": the readers of one kind are picked together as often as one reader alone.
    static std::string KindOf(std::string_view name) { return std::string(name.substr(0, name.find('/'))); }

    const FuzzTarget* Find(std::string_view name) const {
        const auto found = ByName.find(std::string(name));
        return found == ByName.end() ? nullptr : &All[found->second];
    }

    /// An aimed reader at random, of the given family when there is one.
    const FuzzTarget& Pick(std::minstd_rand& random, std::string_view family) const {
        std::vector<size_t> members;
        for (size_t index = 0; index < All.size(); ++index)
            if (!family.empty() && All[index].Name.starts_with(family) && Aimed(All[index].Name))
                members.push_back(index);
        if (members.empty())
            members = Kinds.at(KindNames[random() % KindNames.size()]);
        return All[members[random() % members.size()]];
    }

    std::vector<FuzzTarget> All;
    std::string Aim;
    std::unordered_map<std::string, size_t> ByName;
    std::unordered_map<std::string, std::vector<size_t>> Kinds;
    std::vector<std::string> KindNames;
};

const Targets& TheTargets() {
    static const Targets targets;
    return targets;
}

void Run(const FuzzTarget& target, std::string_view body) {
    try {
        target.Read(body);
    } catch (const std::runtime_error&) {
        // Refusing malformed input is what a reader is meant to do.
    }
}

} // namespace

void AddFuzzedReader(std::string_view name, FuzzedReader reader) {
    Singles().push_back({std::string(name), std::move(reader)});
}

void AddFuzzedReaders(std::vector<FuzzTarget> (*list)()) {
    Lists().push_back(list);
}

void FuzzCheck(bool holds, std::string_view promise) {
    if (!holds)
        throw std::logic_error(std::string(promise));
}

/// PAIRTILE_FUZZ_LIST prints the names of the readers that the fuzzer is aimed at, and ends.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetEnabled(false);
    const Targets& targets = TheTargets();
    if (std::getenv("PAIRTILE_FUZZ_LIST")) {
        for (const FuzzTarget& target : targets.All)
            if (targets.Aimed(target.Name))
                std::puts(target.Name.c_str());
        std::exit(0);
    }
    return 0;
}

/// The input's first line names the reader, and the rest is what it reads. A name that ends with "*" gives the rest to
/// every reader whose name begins with what precedes it, which is how a seed serves a family of readers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Targets& targets = TheTargets();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    if (newline == std::string_view::npos)
        return 0;
    const std::string_view name = input.substr(0, newline);
    const std::string_view body = input.substr(newline + 1);
    if (name.ends_with('*')) {
        for (const FuzzTarget& target : targets.All)
            if (target.Name.starts_with(name.substr(0, name.size() - 1)) && targets.Aimed(target.Name))
                Run(target, body);
    } else if (const FuzzTarget* target = targets.Find(name); target && targets.Aimed(target->Name)) {
        Run(*target, body);
    }
    return 0;
}

/// Mutates what a reader reads and keeps its name, except now and then, when the input is aimed at another reader;
/// an input that names no aimed reader, or a family of them, is always given one.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    const Targets& targets = TheTargets();
    std::minstd_rand random(seed);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    std::string_view name = newline == std::string_view::npos ? std::string_view() : input.substr(0, newline);
    const std::string_view body = newline == std::string_view::npos ? input : input.substr(newline + 1);
    const FuzzTarget* target = targets.Find(name);
    const bool reaim = !target || !targets.Aimed(target->Name) || random() % 32 == 0;
    if (reaim)
        target = &targets.Pick(random, name.ends_with('*') ? name.substr(0, name.size() - 1) : std::string_view());
    name = target->Name;
    if (name.size() + 1 >= maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::vector<uint8_t> mutated(maxSize - name.size() - 1);
    size_t length = std::min(body.size(), mutated.size());
    std::memcpy(mutated.data(), body.data(), length);
    // A new reader is often given the old reader's input as it stands.
    if (!reaim || random() % 2 == 0)
        length = LLVMFuzzerMutate(mutated.data(), length, mutated.size());
    std::memcpy(data, name.data(), name.size());
    data[name.size()] = '\n';
    std::memcpy(data + name.size() + 1, mutated.data(), length);
    return name.size() + 1 + length;
}
