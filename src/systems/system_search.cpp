#include "systems/system_search.h"

#include "base/run_control.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <type_traits>

namespace razoz::systems {

namespace {

constexpr std::uint64_t kMaxSets = 14'000'000; // m-sets the search counts: C(49, 6) fits (≈170 MB)
constexpr std::uint64_t kMaxMoveSets = 20'000; // m-sets one annealing move looks at

// Every k-subset of the indices 0..n-1 as index lists.
std::vector<std::array<int, kRowSize>> indexCombos(int n, int k)
{
    std::vector<std::array<int, kRowSize>> out;
    if (k < 0 || k > n) return out;
    std::array<int, kRowSize> c{};
    for (int i = 0; i < k; ++i) c[static_cast<std::size_t>(i)] = i;
    while (true) {
        out.push_back(c);
        int i = k - 1;
        while (i >= 0 && c[static_cast<std::size_t>(i)] == n - k + i) --i;
        if (i < 0) break;
        ++c[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j) c[static_cast<std::size_t>(j)] = c[static_cast<std::size_t>(j) - 1] + 1;
    }
    return out;
}

// The bits of a mask, inline: without a target flag std::popcount is a library call, and the
// annealing counts bits in every step.
inline int bitCount(RowMask x)
{
    x -= (x >> 1) & 0x5555555555555555ull;
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

// xoshiro256**: fast, and the same numbers on every platform for a seed.
class Random {
public:
    explicit Random(std::uint64_t seed)
    {
        for (auto& w : s_) { // splitmix64 spreads the seed
            seed += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            w = z ^ (z >> 31);
        }
    }
    std::uint64_t operator()()
    {
        const std::uint64_t out = std::rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t x = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= x;
        s_[3] = std::rotl(s_[3], 45);
        return out;
    }
    // Uniform in 0..n-1 (n ≥ 1).
    std::uint64_t below(std::uint64_t n)
    {
        return static_cast<std::uint64_t>((static_cast<unsigned __int128>((*this)()) * n) >> 64);
    }
    double unit() { return static_cast<double>((*this)() >> 11) * 0x1p-53; }
    // A random position of a non-empty mask.
    int pick(RowMask mask)
    {
        for (auto k = below(static_cast<std::uint64_t>(bitCount(mask))); k; --k) mask &= mask - 1;
        return std::countr_zero(mask);
    }

private:
    std::array<std::uint64_t, 4> s_{};
};

class Annealer {
public:
    Annealer(int v, Guarantee g, const SearchOptions& options)
        : v_(v), g_(g), options_(options), rng_(options.seed), sets_(static_cast<std::uint32_t>(binomial(v, g.m))),
          count_(sets_, 0), where_(sets_), holes_(sets_)
    {
        start_ = std::chrono::steady_clock::now();
        for (int n = 0; n <= kMaxNumbers; ++n)
            for (int k = 0; k <= kRowSize; ++k)
                choose_[n][k] = static_cast<std::uint32_t>(std::min<std::uint64_t>(binomial(n, k), UINT32_MAX));
        for (int i = 0; i <= kRowSize; ++i) rowCombos_[static_cast<std::size_t>(i)] = indexCombos(kRowSize, i);
        moveInside_ = indexCombos(kRowSize - 1, g.t - 1);
        moveOutside_ = indexCombos(v - kRowSize - 1, g.m - g.t);
        // At first every m-set is open.
        for (std::uint32_t i = 0; i < sets_; ++i) where_[i] = static_cast<std::int32_t>(holes_[i] = i);
    }

    std::vector<RowMask> run()
    {
        const RowMask all = (RowMask(1) << v_) - 1;
        for (RowMask row : options_.start)
            if (std::popcount(row) == kRowSize && (row & ~all) == 0) addRow(row);
        greedy();
        best_ = rows_;
        report();
        if (done()) return best_;
        dropRow();
        // A cycle cools from t0 to tEnd, then the next starts warm again from where the last ended.
        // One step moves a single number of a row, so its cost is a few m-sets: t0 takes the loss
        // of one about every third time, tEnd hardly ever (e^-5). Many such cheap steps (several
        // hundred thousand a second) find far smaller systems than a few costly best-of moves.
        const double t0 = 1.0, tEnd = 0.2;
        const std::uint64_t cycle = 10'000'000;
        const double alpha = std::pow(tEnd / t0, 1.0 / static_cast<double>(cycle));
        double temperature = t0;
        std::uint64_t inCycle = 0;
        while (!done()) {
            if (holes_.empty()) {
                best_ = rows_;
                report();
                if (done()) break;
                dropRow();
                // A size just below a found one is often easy: a short cold spell first.
                temperature = tEnd;
                inCycle = cycle - cycle / 8;
                continue;
            }
            step(temperature);
            temperature *= alpha;
            if (++inCycle >= cycle) {
                inCycle = 0;
                temperature = t0;
            }
        }
        return best_;
    }

private:
    bool done()
    {
        if (options_.target && best_.size() <= options_.target) return true;
        if (best_.size() <= 1) return true;
        if (options_.maxIterations && iterations_ >= options_.maxIterations) return true;
        if ((iterations_ & 1023) == 0 && timeUp()) stopped_ = true;
        return stopped_;
    }

    bool timeUp() const
    {
        if (options_.control && options_.control->stopRequested()) return true;
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start_;
        return options_.seconds > 0 && spent.count() >= options_.seconds;
    }

    void report()
    {
        if (options_.progress) options_.progress(static_cast<int>(best_.size()));
    }

    std::uint32_t rank(RowMask set) const
    {
        std::uint32_t r = 0;
        int i = 1;
        while (set) {
            r += choose_[std::countr_zero(set)][i++];
            set &= set - 1;
        }
        return r;
    }

    RowMask unrank(std::uint32_t r) const
    {
        RowMask set = 0;
        int p = v_ - 1;
        for (int i = g_.m; i >= 1; --i) {
            while (choose_[p][i] > r) --p;
            set |= RowMask(1) << p;
            r -= choose_[p][i];
            --p;
        }
        return set;
    }

    void addHole(std::uint32_t r)
    {
        where_[r] = static_cast<std::int32_t>(holes_.size());
        holes_.push_back(r);
    }
    void removeHole(std::uint32_t r)
    {
        const std::int32_t at = where_[r];
        const std::uint32_t last = holes_.back();
        holes_[static_cast<std::size_t>(at)] = last;
        where_[last] = at;
        holes_.pop_back();
    }
    void cover(std::uint32_t r)
    {
        if (count_[r]++ == 0) removeHole(r);
    }
    void uncover(std::uint32_t r)
    {
        if (--count_[r] == 0) addHole(r);
    }

    // Calls f for every m-set the row meets in t or more numbers.
    template <typename F> void forEachCovered(RowMask row, F&& f) const
    {
        int inside[kRowSize], outside[kMaxNumbers];
        int ni = 0, no = 0;
        for (int p = 0; p < v_; ++p) ((row >> p) & 1 ? inside[ni++] : outside[no++]) = p;
        for (int i = g_.t; i <= std::min(g_.m, kRowSize); ++i)
            for (const auto& a : rowCombos_[static_cast<std::size_t>(i)]) {
                RowMask base = 0;
                for (int j = 0; j < i; ++j) base |= RowMask(1) << inside[a[static_cast<std::size_t>(j)]];
                forEachSubset(outside, no, g_.m - i, 0, base, f);
            }
    }
    template <typename F> static void forEachSubset(const int* elems, int n, int k, int from, RowMask base, F& f)
    {
        if (k == 0) {
            f(base);
            return;
        }
        for (int i = from; i <= n - k; ++i) forEachSubset(elems, n, k - 1, i + 1, base | (RowMask(1) << elems[i]), f);
    }

    void addRow(RowMask row)
    {
        rows_.push_back(row);
        forEachCovered(row, [&](RowMask s) { cover(rank(s)); });
    }

    int gain(RowMask row) const
    {
        int g = 0;
        forEachCovered(row, [&](RowMask s) { g += count_[rank(s)] == 0 ? 1 : 0; });
        return g;
    }

    RowMask randomPick(RowMask from, int k)
    {
        RowMask out = 0;
        for (int i = 0; i < k && from; ++i) {
            const RowMask bit = RowMask(1) << rng_.pick(from);
            out |= bit;
            from &= ~bit;
        }
        return out;
    }

    // Rows are added while m-sets are open: each the best of a few rows through t numbers of one
    // open set. Once the time is up (or a stop asked) one row each ends it soonest: a system must
    // be complete to be returned.
    void greedy()
    {
        const RowMask all = (RowMask(1) << v_) - 1;
        int tries = 16;
        for (std::uint64_t added = 0; !holes_.empty(); ++added) {
            if (tries > 1 && (added & 63) == 0 && timeUp()) tries = 1;
            const RowMask open = unrank(holes_[rng_.below(holes_.size())]);
            RowMask bestRow = 0;
            int bestGain = -1;
            for (int c = 0; c < tries; ++c) {
                RowMask row = randomPick(open, std::min(g_.t, kRowSize));
                row |= randomPick(all & ~row, kRowSize - std::popcount(row));
                const int g = gain(row);
                if (g > bestGain) {
                    bestGain = g;
                    bestRow = row;
                }
            }
            addRow(bestRow);
        }
    }

    // Drops the row whose loss opens the fewest m-sets.
    void dropRow()
    {
        std::size_t bestAt = 0;
        int fewest = INT32_MAX, ties = 0;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            int alone = 0;
            forEachCovered(rows_[i], [&](RowMask s) { alone += count_[rank(s)] == 1 ? 1 : 0; });
            if (alone < fewest) {
                fewest = alone;
                bestAt = i;
                ties = 1;
            } else if (alone == fewest && rng_.below(static_cast<std::uint64_t>(++ties)) == 0) {
                bestAt = i;
            }
        }
        const RowMask row = rows_[bestAt];
        rows_[bestAt] = rows_.back();
        rows_.pop_back();
        forEachCovered(row, [&](RowMask s) { uncover(rank(s)); });
    }

    // The m-sets whose cover changes when x leaves the row and y joins it, without x and y: the
    // set with x added loses this row, the set with y added gains it.
    template <typename F> void forEachCrossing(RowMask row, int x, int y, F&& f) const
    {
        int rest[kRowSize], outside[kMaxNumbers];
        int nr = 0, no = 0;
        for (RowMask r = row & ~(RowMask(1) << x); r; r &= r - 1) rest[nr++] = std::countr_zero(r);
        const RowMask all = (RowMask(1) << v_) - 1;
        for (RowMask o = all & ~row & ~(RowMask(1) << y); o; o &= o - 1) outside[no++] = std::countr_zero(o);
        for (const auto& a : moveInside_) {
            RowMask base = 0;
            for (int j = 0; j < g_.t - 1; ++j) base |= RowMask(1) << rest[a[static_cast<std::size_t>(j)]];
            for (const auto& c : moveOutside_) {
                RowMask s = base;
                for (int j = 0; j < g_.m - g_.t; ++j) s |= RowMask(1) << outside[c[static_cast<std::size_t>(j)]];
                if constexpr (std::is_same_v<decltype(f(s)), bool>) {
                    if (!f(s)) return;
                } else {
                    f(s);
                }
            }
        }
    }

    // Whether the move opens at most `allowed` more m-sets than it closes. The ranks it meets are
    // kept for the move's application; the losses are counted last and stop the count early.
    bool moveWithin(RowMask row, int x, int y, int allowed)
    {
        const RowMask bx = RowMask(1) << x, by = RowMask(1) << y;
        gained_.clear();
        lost_.clear();
        int closed = 0;
        forEachCrossing(row, x, y, [&](RowMask s) {
            const std::uint32_t r = rank(s | by);
            gained_.push_back(r);
            closed += count_[r] == 0 ? 1 : 0;
        });
        int opened = 0;
        forEachCrossing(row, x, y, [&](RowMask s) {
            const std::uint32_t r = rank(s | bx);
            lost_.push_back(r);
            opened += count_[r] == 1 ? 1 : 0;
            return opened - closed <= allowed;
        });
        return opened - closed <= allowed;
    }

    // One step: a random open m-set, a row with as many of its numbers as any (t−1 at most, as the
    // set is open), one number of the row swapped for one of the set's; taken when the annealing
    // accepts its cost: a move opening d more m-sets than it closes with the chance e^(−d/T).
    void step(double temperature)
    {
        ++iterations_;
        const RowMask open = unrank(holes_[rng_.below(holes_.size())]);
        std::size_t at = 0;
        int most = -1, ties = 0;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const int c = bitCount(rows_[i] & open);
            if (c > most) {
                most = c;
                at = i;
                ties = 1;
            } else if (c == most && rng_.below(static_cast<std::uint64_t>(++ties)) == 0) {
                at = i;
            }
        }
        const RowMask row = rows_[at];
        const int x = rng_.pick(row & ~open), y = rng_.pick(open & ~row);
        // e^(−d/T) > u for d < −T·ln u: the largest cost this step takes.
        const double limit = -temperature * std::log(1.0 - rng_.unit());
        const int allowed = limit > 1e6 ? 1'000'000 : std::max(0, static_cast<int>(std::ceil(limit)) - 1);
        if (!moveWithin(row, x, y, allowed)) return;
        for (std::uint32_t r : gained_) cover(r);
        for (std::uint32_t r : lost_) uncover(r);
        rows_[at] = (row & ~(RowMask(1) << x)) | (RowMask(1) << y);
    }

    int v_;
    Guarantee g_;
    SearchOptions options_;
    Random rng_;
    std::uint32_t sets_;
    std::uint32_t choose_[kMaxNumbers + 1][kRowSize + 1];
    std::vector<std::uint32_t> count_; // rows covering each m-set, by colex rank
    std::vector<std::int32_t> where_;  // an open m-set's place in holes_
    std::vector<std::uint32_t> holes_; // the open m-sets
    std::vector<RowMask> rows_, best_;
    std::vector<std::uint32_t> gained_, lost_; // the ranks a move meets
    std::array<std::vector<std::array<int, kRowSize>>, kRowSize + 1> rowCombos_;
    std::vector<std::array<int, kRowSize>> moveInside_, moveOutside_;
    std::uint64_t iterations_ = 0;
    bool stopped_ = false;
    std::chrono::steady_clock::time_point start_;
};

} // namespace

bool searchable(int v, Guarantee g)
{
    if (v <= kRowSize || v > kMaxNumbers || g.t < 1 || g.t > g.m || g.m > kRowSize || g.m > v) return false;
    return binomial(v, g.m) <= kMaxSets &&
           binomial(kRowSize - 1, g.t - 1) * binomial(v - kRowSize - 1, g.m - g.t) <= kMaxMoveSets;
}

std::vector<RowMask> searchSystem(int v, Guarantee g, const SearchOptions& options)
{
    if (!searchable(v, g)) return {};
    return Annealer(v, g, options).run();
}

} // namespace razoz::systems
