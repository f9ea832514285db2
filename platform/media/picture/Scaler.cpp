#include "media/picture/Scaler.h"

#include <libyuv.h>

#include <algorithm>
#include <cmath>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define CORVANE_HAS_SHUFFLE 1
#endif

namespace Media {

namespace {

using Scaling::ColumnGroup_t;
using Scaling::Filter_t;
using Scaling::RowTaps_t;

constexpr int RowAlignment = 32;
constexpr int GroupWidth = 8;
/// A group's pixels take their taps from the 32 bytes that two shuffles pick from.
constexpr int ShuffleWidth = 16;
constexpr int GroupReach = 2 * ShuffleWidth;
constexpr int MostColumnTaps = 4;
/// Column weights are 64ths, so that they fit the signed bytes of the multiply-add and four of them a 16-bit sum.
constexpr int ColumnShift = 6;
/// Row weights are 128ths, so that two of them fit the signed bytes of the multiply-add.
constexpr int RowShift = 7;
/// Enough for a factor of 16 between rows; only a picture stretched to another shape needs more, and gets them slower.
constexpr int MostRowPairs = 8;
/// A shuffle's pick that gives zero.
constexpr std::int8_t NoPick = -128;
/// libyuv's box filter has fast passes for these two factors alone.
constexpr int SmallBoxFactor = 2;
constexpr int LargeBoxFactor = 4;
/// Below this, the filter alone comes closer to the mean of the area: a halving first would leave a factor just above
/// one, which blurs where a pixel falls between two of the halved picture.
constexpr double LeastFactorToHalve = 2.5;
constexpr std::size_t MostFilters = 8;

struct Tap_t
{
    int index = 0;
    int weight = 0;
};

/// The source pixels that make each of `to` pixels out of `from`, with weights in units that add up to `unit`: the
/// share of each in the area that the pixel covers, but at least a source pixel's width of it, which makes an
/// enlargement bilinear. Beyond the edges, the edge pixels stand for those missing.
std::vector<std::vector<Tap_t>> Taps(int from, int to, int unit)
{
    const double factor = double(from) / to;
    const double reach = std::max(factor, 1.0);
    std::vector<std::vector<Tap_t>> taps{std::size_t(to)};
    for (int i = 0; i < to; ++i) {
        const double begin = (i + 0.5) * factor - reach / 2;
        const double end = begin + reach;
        std::vector<double> shares;
        const int first = std::clamp(int(std::floor(begin)), 0, from - 1);
        for (int pixel = int(std::floor(begin)); pixel < end; ++pixel) {
            const double share = (std::min(end, pixel + 1.0) - std::max(begin, double(pixel))) / reach;
            const std::size_t at = std::size_t(std::clamp(pixel, 0, from - 1) - first);
            shares.resize(std::max(shares.size(), at + 1));
            shares[at] += share;
        }

        std::vector<Tap_t>& pixelTaps = taps[std::size_t(i)];
        int total = 0;
        for (std::size_t at = 0; at < shares.size(); ++at) {
            pixelTaps.push_back({first + int(at), int(std::lround(shares[at] * unit))});
            total += pixelTaps.back().weight;
        }
        // Rounding must not brighten or darken the picture.
        std::max_element(pixelTaps.begin(), pixelTaps.end(), [](const Tap_t& a, const Tap_t& b) {
            return a.weight < b.weight;
        })->weight += unit - total;
        // The first and the last may have too small a share to count, and the fewer taps, the faster. Those between
        // stay, even at no weight, for the taps of a pixel are neighbours.
        while (pixelTaps.size() > 1 && !pixelTaps.back().weight)
            pixelTaps.pop_back();
        if (pixelTaps.size() > 1 && !pixelTaps.front().weight)
            pixelTaps.erase(pixelTaps.begin());
    }
    return taps;
}

void AddColumns(Filter_t& filter, const std::vector<std::vector<Tap_t>>& columns)
{
    const int width = int(columns.size());
    for (int group = 0; group * GroupWidth < width; ++group) {
        ColumnGroup_t taps;
        taps.first = columns[std::size_t(group * GroupWidth)].front().index;
        for (std::size_t lane = 0; lane < std::size_t(GroupWidth); ++lane) {
            // The pixels past the end of the row repeat its last one, so that every lane holds something sensible.
            const std::vector<Tap_t>& pixel = columns[std::min(group * GroupWidth + lane, std::size_t(width) - 1)];
            filter.usable = filter.usable && pixel.size() <= std::size_t(MostColumnTaps)
                            && pixel.back().index - taps.first < GroupReach;
            filter.narrow = filter.narrow && pixel.size() <= 2 && pixel.back().index - taps.first < ShuffleWidth;
            for (std::size_t tap = 0; tap < std::size_t(MostColumnTaps); ++tap) {
                const int pick = tap < pixel.size() ? pixel[tap].index - taps.first : 0;
                const std::size_t pair = tap / 2;
                const std::size_t slot = 2 * lane + tap % 2;
                taps.picks[2 * pair][slot] = pick < ShuffleWidth ? std::int8_t(pick) : NoPick;
                taps.picks[2 * pair + 1][slot] = pick >= ShuffleWidth ? std::int8_t(pick - ShuffleWidth) : NoPick;
                taps.weights[pair][slot] = tap < pixel.size() ? std::int8_t(pixel[tap].weight) : 0;
            }
        }
        filter.columns.push_back(taps);
        filter.narrowPicks.insert(filter.narrowPicks.end(), taps.picks[0].begin(), taps.picks[0].end());
        filter.narrowWeights.insert(filter.narrowWeights.end(), taps.weights[0].begin(), taps.weights[0].end());
    }
}

Filter_t MakeFilter(const QSize& from, const QSize& to)
{
    Filter_t filter;
    filter.from = from;
    filter.to = to;
    AddColumns(filter, Taps(from.width(), to.width(), 1 << ColumnShift));
    for (const std::vector<Tap_t>& row : Taps(from.height(), to.height(), 1 << RowShift)) {
        filter.rows.push_back({row.front().index, int(row.size()), filter.rowWeights.size()});
        for (const Tap_t& tap : row)
            filter.rowWeights.push_back(std::uint16_t(tap.weight));
    }
    return filter;
}

/// `row` holds GroupReach readable bytes past the first pixel of its last group.
void FilterColumnsPlainly(const std::uint8_t* row, const std::vector<ColumnGroup_t>& groups, std::uint8_t* out,
                          int width)
{
    for (int x = 0; x < width; ++x) {
        const ColumnGroup_t& taps = groups[std::size_t(x / GroupWidth)];
        const std::size_t lane = 2 * std::size_t(x % GroupWidth);
        int sum = 0;
        for (std::size_t pair = 0; pair < 2; ++pair) {
            for (std::size_t slot = lane; slot < lane + 2; ++slot) {
                const std::int8_t low = taps.picks[2 * pair][slot];
                const int pick = low != NoPick ? low : ShuffleWidth + taps.picks[2 * pair + 1][slot];
                sum += row[taps.first + pick] * taps.weights[pair][slot];
            }
        }
        out[x] = std::uint8_t((sum + (1 << ColumnShift) / 2) >> ColumnShift);
    }
}

void CombineRowsPlainly(const std::uint8_t* const* rows, const std::uint16_t* weights, int count, std::uint8_t* out,
                        int begin, int width)
{
    for (int x = begin; x < width; ++x) {
        unsigned sum = (1u << RowShift) / 2;
        for (int row = 0; row < count; ++row)
            sum += unsigned(rows[row][x]) * weights[row];
        out[x] = std::uint8_t(sum >> RowShift);
    }
}

#ifdef CORVANE_HAS_SHUFFLE
const bool CanShuffle = __builtin_cpu_supports("ssse3");
const bool CanWiden = __builtin_cpu_supports("avx2");

/// Writes eight pixels, or as many as are left of the row.
void Store(__m128i pixels, std::uint8_t* out, int left)
{
    const __m128i bytes = _mm_packus_epi16(pixels, pixels);
    if (left >= GroupWidth)
        return _mm_storel_epi64(reinterpret_cast<__m128i*>(out), bytes);
    alignas(16) std::uint8_t last[ShuffleWidth];
    _mm_store_si128(reinterpret_cast<__m128i*>(last), bytes);
    std::copy_n(last, left, out);
}

/// The same sums as FilterColumnsPlainly, eight pixels at a time.
__attribute__((target("ssse3"))) void
FilterColumnsShuffled(const std::uint8_t* row, const std::vector<ColumnGroup_t>& groups, std::uint8_t* out, int width)
{
    const __m128i rounding = _mm_set1_epi16((1 << ColumnShift) / 2);
    const ColumnGroup_t* taps = groups.data();
    for (int x = 0; x < width; x += GroupWidth, ++taps) {
        // Lambdas would not take on the function's instruction set, so the two pairs are spelled out.
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + taps->first));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + taps->first + ShuffleWidth));
        const auto* picks = reinterpret_cast<const __m128i*>(taps->picks.data());
        const auto* weights = reinterpret_cast<const __m128i*>(taps->weights.data());
        const __m128i first = _mm_or_si128(_mm_shuffle_epi8(low, picks[0]), _mm_shuffle_epi8(high, picks[1]));
        const __m128i second = _mm_or_si128(_mm_shuffle_epi8(low, picks[2]), _mm_shuffle_epi8(high, picks[3]));
        const __m128i sums = _mm_add_epi16(_mm_maddubs_epi16(first, weights[0]), _mm_maddubs_epi16(second, weights[1]));
        Store(_mm_srli_epi16(_mm_add_epi16(sums, rounding), ColumnShift), out + x, width - x);
    }
}

/// The same for a filter whose pixels take two taps each from the 16 bytes after `first`, from pixel `x` on.
__attribute__((target("ssse3"))) void FilterNarrowColumnsShuffled(const std::uint8_t* row,
                                                                  const std::vector<ColumnGroup_t>& groups,
                                                                  std::uint8_t* out, int x, int width)
{
    const __m128i rounding = _mm_set1_epi16((1 << ColumnShift) / 2);
    const ColumnGroup_t* taps = groups.data() + x / GroupWidth;
    for (; x < width; x += GroupWidth, ++taps) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + taps->first));
        const auto* picks = reinterpret_cast<const __m128i*>(taps->picks.data());
        const auto* weights = reinterpret_cast<const __m128i*>(taps->weights.data());
        const __m128i sums = _mm_maddubs_epi16(_mm_shuffle_epi8(low, picks[0]), weights[0]);
        Store(_mm_srli_epi16(_mm_add_epi16(sums, rounding), ColumnShift), out + x, width - x);
    }
}

/// The same with two groups at a time, on processors that have the wider instructions. Returns where it stopped.
__attribute__((target("avx2"))) int FilterNarrowColumnsWidely(const std::uint8_t* row, const Filter_t& filter,
                                                              std::uint8_t* out, int width)
{
    constexpr int Step = 2 * GroupWidth;
    const __m256i rounding = _mm256_set1_epi16((1 << ColumnShift) / 2);
    int x = 0;
    for (std::size_t group = 0; x + Step <= width; x += Step, group += 2) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + filter.columns[group].first));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + filter.columns[group + 1].first));
        const __m256i source = _mm256_inserti128_si256(_mm256_castsi128_si256(first), second, 1);
        const auto* picks = reinterpret_cast<const __m256i*>(&filter.narrowPicks[group * ShuffleWidth]);
        const auto* weights = reinterpret_cast<const __m256i*>(&filter.narrowWeights[group * ShuffleWidth]);
        const __m256i sums =
            _mm256_maddubs_epi16(_mm256_shuffle_epi8(source, _mm256_loadu_si256(picks)), _mm256_loadu_si256(weights));
        const __m256i pixels = _mm256_srli_epi16(_mm256_add_epi16(sums, rounding), ColumnShift);
        // Packing works within each half: the first eight bytes of each hold a group's pixels.
        const __m256i packed = _mm256_packus_epi16(pixels, pixels);
        const __m256i together = _mm256_permute4x64_epi64(packed, 0b1000);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm256_castsi256_si128(together));
    }
    return x;
}

/// The same sums as CombineRowsPlainly, sixteen pixels at a time. The rows go by pairs, each a multiply-add of their
/// bytes side by side; an odd last one pairs with itself at no weight. Every weight is below 128, for a row that takes
/// all of them is copied instead. `Pairs` is the number of pairs when it is known in advance, which is nearly always.
template <int Pairs>
__attribute__((target("ssse3"))) void CombineRowPairs(const std::uint8_t* const* rows, const __m128i* pairs,
                                                      int pairCount, int count, std::uint8_t* out, int width)
{
    const int knownPairs = Pairs ? Pairs : pairCount;
    const __m128i rounding = _mm_set1_epi16((1 << RowShift) / 2);
    for (int x = 0; x + ShuffleWidth <= width; x += ShuffleWidth) {
        __m128i low = rounding;
        __m128i high = rounding;
        for (int pair = 0; pair < knownPairs; ++pair) {
            const int row = 2 * pair;
            const __m128i above = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[row] + x));
            const __m128i below =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[std::min(row + 1, count - 1)] + x));
            low = _mm_add_epi16(low, _mm_maddubs_epi16(_mm_unpacklo_epi8(above, below), pairs[pair]));
            high = _mm_add_epi16(high, _mm_maddubs_epi16(_mm_unpackhi_epi8(above, below), pairs[pair]));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_packus_epi16(_mm_srli_epi16(low, RowShift), _mm_srli_epi16(high, RowShift)));
    }
}

/// The same with twice as many pixels at a time, on processors that have the wider instructions.
template <int Pairs>
__attribute__((target("avx2"))) int CombineRowPairsWidely(const std::uint8_t* const* rows, const std::uint16_t* weights,
                                                          int count, std::uint8_t* out, int width)
{
    constexpr int Step = 2 * ShuffleWidth;
    const int knownPairs = Pairs ? Pairs : (count + 1) / 2;
    __m256i pairs[MostRowPairs];
    for (int pair = 0; pair < knownPairs; ++pair) {
        const int row = 2 * pair;
        pairs[pair] = _mm256_set1_epi16(short(weights[row] | (row + 1 < count ? weights[row + 1] : 0) << 8));
    }
    const __m256i rounding = _mm256_set1_epi16((1 << RowShift) / 2);
    int x = 0;
    for (; x + Step <= width; x += Step) {
        __m256i low = rounding;
        __m256i high = rounding;
        for (int pair = 0; pair < knownPairs; ++pair) {
            const int row = 2 * pair;
            const __m256i above = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[row] + x));
            const __m256i below =
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[std::min(row + 1, count - 1)] + x));
            low = _mm256_add_epi16(low, _mm256_maddubs_epi16(_mm256_unpacklo_epi8(above, below), pairs[pair]));
            high = _mm256_add_epi16(high, _mm256_maddubs_epi16(_mm256_unpackhi_epi8(above, below), pairs[pair]));
        }
        // Both the interleaving and the packing work within each half, so the pixels come back in their order.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                            _mm256_packus_epi16(_mm256_srli_epi16(low, RowShift), _mm256_srli_epi16(high, RowShift)));
    }
    return x;
}

__attribute__((target("ssse3"))) void CombineRowsShuffled(const std::uint8_t* const* rows, const std::uint16_t* weights,
                                                          int count, std::uint8_t* out, int width)
{
    const int pairCount = (count + 1) / 2;
    if (pairCount > MostRowPairs)
        return CombineRowsPlainly(rows, weights, count, out, 0, width);
    __m128i pairs[MostRowPairs];
    for (int pair = 0; pair < pairCount; ++pair) {
        const int row = 2 * pair;
        pairs[pair] = _mm_set1_epi16(short(weights[row] | (row + 1 < count ? weights[row + 1] : 0) << 8));
    }
    if (CanWiden) {
        const int done = pairCount == 1   ? CombineRowPairsWidely<1>(rows, weights, count, out, width)
                         : pairCount == 2 ? CombineRowPairsWidely<2>(rows, weights, count, out, width)
                                          : CombineRowPairsWidely<0>(rows, weights, count, out, width);
        return CombineRowsPlainly(rows, weights, count, out, done, width);
    }
    if (pairCount == 1)
        CombineRowPairs<1>(rows, pairs, pairCount, count, out, width);
    else if (pairCount == 2)
        CombineRowPairs<2>(rows, pairs, pairCount, count, out, width);
    else
        CombineRowPairs<0>(rows, pairs, pairCount, count, out, width);
    const int done = width / ShuffleWidth * ShuffleWidth;
    CombineRowsPlainly(rows, weights, count, out, done, width);
}
#endif

void FilterColumns(const std::uint8_t* row, const Filter_t& filter, std::uint8_t* out, int width)
{
#ifdef CORVANE_HAS_SHUFFLE
    if (CanShuffle)
        return filter.narrow ? FilterNarrowColumnsShuffled(
                   row, filter.columns, out, CanWiden ? FilterNarrowColumnsWidely(row, filter, out, width) : 0, width)
                             : FilterColumnsShuffled(row, filter.columns, out, width);
#endif
    FilterColumnsPlainly(row, filter.columns, out, width);
}

void CombineRows(const std::uint8_t* const* rows, const std::uint16_t* weights, int count, std::uint8_t* out, int width)
{
#ifdef CORVANE_HAS_SHUFFLE
    if (CanShuffle)
        return CombineRowsShuffled(rows, weights, count, out, width);
#endif
    CombineRowsPlainly(rows, weights, count, out, 0, width);
}

} // namespace

void CScaler::Scale(const Yuv_t& from, const Yuv_t& to)
{
    ScalePlane(from.y, to.y);
    ScalePlane(from.u, to.u);
    ScalePlane(from.v, to.v);
}

void CScaler::ScalePlane(Plane_t from, const Plane_t& to)
{
    if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0)
        return;
    if (from.width == to.width && from.height == to.height)
        return libyuv::CopyPlane(from.data, from.stride, to.data, to.stride, to.width, to.height);

    from = Reduce(from, to);
    if (from.data != to.data)
        Finish(from, to);
}

Plane_t CScaler::Reduce(Plane_t from, const Plane_t& to)
{
    const auto fits = [&to](const Plane_t& plane, double factor) {
        return plane.width >= factor * to.width && plane.height >= factor * to.height;
    };
    for (std::size_t next = 0; fits(from, LeastFactorToHalve); next = 1 - next) {
        const int factor = fits(from, LargeBoxFactor) ? LargeBoxFactor : SmallBoxFactor;
        const int width = from.width / factor;
        const int height = from.height / factor;
        // The filter takes whole blocks; the pixels left over are shared out between both edges.
        const Plane_t blocks = {from.data + std::ptrdiff_t(from.height % factor / 2) * from.stride
                                    + from.width % factor / 2,
                                from.stride, width * factor, height * factor};

        Plane_t reduced = to;
        if (width != to.width || height != to.height) {
            std::vector<std::uint8_t>& bytes = m_reduced[next];
            const int stride = (width / RowAlignment + 1) * RowAlignment;
            bytes.resize(std::max(bytes.size(), std::size_t(stride) * height));
            reduced = {bytes.data(), stride, width, height};
        }
        libyuv::ScalePlane(blocks.data, blocks.stride, blocks.width, blocks.height, reduced.data, reduced.stride,
                           reduced.width, reduced.height, libyuv::kFilterBox);
        from = reduced;
    }
    return from;
}

void CScaler::Finish(const Plane_t& from, const Plane_t& to)
{
    const Filter_t& filter = FilterFor({from.width, from.height}, {to.width, to.height});
    // Only a picture stretched to another shape gets here, rarely enough to afford the slower filter.
    if (!filter.usable)
        return libyuv::ScalePlane(from.data, from.stride, from.width, from.height, to.data, to.stride, to.width,
                                  to.height, libyuv::kFilterBox);

    m_row.resize(std::size_t(from.width) + GroupReach);
    std::vector<const std::uint8_t*> rows;
    for (int y = 0; y < to.height; ++y) {
        const RowTaps_t& taps = filter.rows[std::size_t(y)];
        rows.clear();
        for (int row = taps.first; row < taps.first + taps.count; ++row)
            rows.push_back(from.data + std::ptrdiff_t(row) * from.stride);
        if (taps.count == 1)
            std::copy_n(rows.front(), from.width, m_row.begin());
        else
            CombineRows(rows.data(), &filter.rowWeights[taps.weight], taps.count, m_row.data(), from.width);
        std::fill_n(m_row.begin() + from.width, GroupReach, m_row[std::size_t(from.width) - 1]);
        FilterColumns(m_row.data(), filter, to.data + std::ptrdiff_t(y) * to.stride, to.width);
    }
}

const Filter_t& CScaler::FilterFor(const QSize& from, const QSize& to)
{
    const auto found = std::find_if(m_filters.begin(), m_filters.end(),
                                    [&](const Filter_t& filter) { return filter.from == from && filter.to == to; });
    if (found != m_filters.end()) {
        std::rotate(m_filters.begin(), found, found + 1);
        return m_filters.front();
    }
    if (m_filters.size() >= MostFilters)
        m_filters.pop_back();
    m_filters.insert(m_filters.begin(), MakeFilter(from, to));
    return m_filters.front();
}

} // namespace Media
