/*
 * Walks the raw bytes of a TrueType font and gives the first reason not to use it, or none.
 * fontFault reads the table directory, then the headers, and only then the character map, the
 * outlines and the kerning, because those are measured against the counts the headers put into
 * Face. A failed check throws a Fault, which ends the walk from any depth and becomes fontFault's
 * result. Spans point into the caller's bytes and do not test their own reads, so a has() belongs
 * before the read it covers. What the glyph reader would not look at is passed over.
 */
#include "platform/ui/FontCheck.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace platform {

namespace {

// A range of the file; reads past its end are refused before they happen.
struct Span {
    const unsigned char* data = nullptr;
    std::size_t size = 0;

    // Written without offset + length, which could wrap. With size 100, offset 90 and length 20,
    // 20 <= 10 fails; offset 100 with length 0 passes.
    bool has(std::size_t offset, std::size_t length) const {
        return offset <= size && length <= size - offset;
    }
    // Fonts store numbers high byte first: bytes 01 02 read as 258. The caller must have checked
    // both bytes with has().
    std::uint16_t u16(std::size_t at) const {
        return static_cast<std::uint16_t>(data[at] << 8 | data[at + 1]);
    }
    std::int16_t s16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }
    std::uint32_t u32(std::size_t at) const {
        return static_cast<std::uint32_t>(u16(at)) << 16 | u16(at + 2);
    }
    // offset must not exceed size, or the subtraction wraps to a huge size and has() accepts
    // nearly everything.
    Span from(std::size_t offset) const { return {data + offset, size - offset}; }
};

// Thrown by the checks and caught in fontFault. The text is a clause about the font, such as "it
// is empty".
struct Fault {
    std::string why;
};

// The condition is evaluated before the call, so one that reads bytes must put its has() first and
// join the read with &&.
void require(bool holds, const char* why) {
    if (!holds) throw Fault{why};
}

// The glyph limits the outlines and metrics are checked against.
struct Face {
    std::map<std::string, Span> tables;
    // This and the fields below are filled by checkHeaders; the checks that size tables or test
    // glyph numbers need it to have run.
    int glyphCount = 0;
    int longMetrics = 0;
    bool longOffsets = false;
    int emHeight = 0;  // ascent to descent, in font units

    // For tables a font must have; optional is for those it may lack, and gives null instead of
    // throwing.
    Span table(const char* tag) const {
        auto found = tables.find(tag);
        if (found == tables.end()) throw Fault{std::string("it has no ") + tag + " table"};
        return found->second;
    }
    const Span* optional(const char* tag) const {
        auto found = tables.find(tag);
        return found == tables.end() ? nullptr : &found->second;
    }
};

Face readDirectory(Span file) {
    require(file.has(0, 12), "it is shorter than a font's header");
    const std::uint32_t version = file.u32(0);
    require(version != 0x74746366, "it is a font collection");        // 'ttcf'
    require(version != 0x4F54544F, "its outlines are not TrueType");  // 'OTTO'
    require(version == 0x00010000 || version == 0x74727565, "it is not a TrueType font");
    const std::size_t count = file.u16(4);
    require(file.has(12, count * 16), "its table directory runs past the end");
    Face face;
    for (std::size_t i = 0; i < count; ++i) {
        // Records of 16 bytes follow the 12-byte header, with the table's offset at 8 and its
        // length at 12. Record 2 starts at 44, so its offset is at 52.
        const std::size_t record = 12 + 16 * i;
        const std::string tag(reinterpret_cast<const char*>(file.data + record), 4);
        const std::uint32_t offset = file.u32(record + 8), length = file.u32(record + 12);
        // Once a table is known to lie within the file, later checks need only compare against the
        // table's own size.
        require(file.has(offset, length), "a table lies outside the file");
        // The reader takes the first table of a tag.
        face.tables.try_emplace(tag, Span{file.data + offset, length});
    }
    return face;
}

void checkHeaders(Face& face) {
    const Span head = face.table("head");
    require(head.has(0, 54), "its head table is cut short");
    const std::uint16_t locFormat = head.u16(50);
    require(locFormat <= 1, "its glyph locations have an unknown format");
    // Decides how loca is read: 4-byte offsets for format 1, 2-byte halved offsets for format 0.
    face.longOffsets = locFormat == 1;
    const Span maxp = face.table("maxp");
    require(maxp.has(0, 6), "its maxp table is cut short");
    face.glyphCount = maxp.u16(4);
    require(face.glyphCount > 0, "it has no glyphs");
    const Span hhea = face.table("hhea");
    require(hhea.has(0, 36), "its hhea table is cut short");
    // Descent is normally negative: 1900 - (-500) gives 2400. Font scales divide by this height,
    // so zero or less is refused; it also bounds the glyph boxes.
    face.emHeight = hhea.s16(4) - hhea.s16(6);
    require(face.emHeight > 0, "its ascent is not above its descent");
    face.longMetrics = hhea.u16(34);
    // The upper bound keeps the subtraction below from going negative before its cast to an
    // unsigned size.
    require(face.longMetrics >= 1 && face.longMetrics <= face.glyphCount,
            "its horizontal metrics count is out of range");
    // The first longMetrics glyphs have 4 bytes each, an advance and a bearing; the rest have a
    // 2-byte bearing only. With 100 glyphs and 98 long metrics that is 392 + 4 = 396 bytes.
    const std::size_t metrics = 4 * static_cast<std::size_t>(face.longMetrics) +
                                2 * static_cast<std::size_t>(face.glyphCount - face.longMetrics);
    require(face.table("hmtx").has(0, metrics), "its hmtx table is cut short");
}

void glyphInRange(const Face& face, std::uint32_t glyph) {
    require(glyph < static_cast<std::uint32_t>(face.glyphCount),
            "its character map names a glyph it does not have");
}

// Format 4: segments of code points, each mapped by a delta or through a glyph array.
void checkSegmentMap(const Face& face, Span map) {
    require(map.has(0, 14), "its character map is cut short");
    // The field holds twice the number of segments.
    const std::size_t segments = map.u16(6) / 2;
    // Four arrays of 2 bytes a segment, after 14 bytes of header and with 2 bytes of padding
    // behind the first array.
    require(segments > 0 && map.has(0, 16 + 8 * segments), "its character map is cut short");
    // The reader's binary search trusts the search fields: they must be the ones that go
    // with the segment count.
    std::size_t power = 1, log = 0;
    while (power * 2 <= segments) power *= 2, ++log;
    // With 5 segments, power is 4 and log is 2, so the fields must read 8, 2 and 2.
    require(map.u16(8) == 2 * power && map.u16(10) == log && map.u16(12) == 2 * (segments - power),
            "its character map's search fields do not match its segments");
    // With 5 segments the arrays start at 14, 26, 36 and 46; the starts come 2 bytes late because
    // of the padding.
    const std::size_t ends = 14, starts = 16 + 2 * segments, deltas = starts + 2 * segments,
                      rangeOffsets = deltas + 2 * segments;
    // Signed and below zero, so that the first segment may start at code point 0. As segments must
    // rise without overlap, the inner loop runs at most 65536 times over the whole map.
    std::int64_t previousEnd = -1;
    for (std::size_t s = 0; s < segments; ++s) {
        const std::uint32_t start = map.u16(starts + 2 * s), end = map.u16(ends + 2 * s);
        require(start <= end && start > previousEnd, "its character map's segments overlap");
        previousEnd = end;
        const std::uint16_t rangeOffset = map.u16(rangeOffsets + 2 * s);
        for (std::uint32_t point = start; point <= end; ++point) {
            if (rangeOffset == 0) {
                // The sum wraps at 16 bits: point 65 with delta -29 gives glyph 36, and point
                // 0xFFFF with delta 1 gives glyph 0.
                glyphInRange(face, static_cast<std::uint16_t>(point + map.s16(deltas + 2 * s)));
                continue;
            }
            // A range offset counts from its own place in the array, hence the 2 * s. With 5
            // segments, an offset of 10 in segment 0 leads to 46 + 10 = 56, just behind the
            // arrays.
            const std::size_t at = rangeOffsets + 2 * s + rangeOffset + 2 * (point - start);
            require(map.has(at, 2), "its character map points past its end");
            glyphInRange(face, map.u16(at));
        }
    }
}

void checkCharacterMap(const Face& face) {
    const Span cmap = face.table("cmap");
    require(cmap.has(0, 4), "its cmap table is cut short");
    const std::size_t encodings = cmap.u16(2);
    require(cmap.has(4, 8 * encodings), "its cmap table is cut short");
    // The reader keeps the last Unicode map it finds.
    std::optional<std::uint32_t> chosen;
    for (std::size_t i = 0; i < encodings; ++i) {
        const std::size_t record = 4 + 8 * i;
        const std::uint16_t platformId = cmap.u16(record), encoding = cmap.u16(record + 2);
        if (platformId == 0 || (platformId == 3 && (encoding == 1 || encoding == 10)))
            chosen = cmap.u32(record + 4);
    }
    require(chosen.has_value(), "it has no Unicode character map");
    // Only the chosen map is checked further. Its first two bytes hold the format the switch
    // reads.
    require(cmap.has(*chosen, 2), "its character map lies outside its cmap table");
    const Span map = cmap.from(*chosen);
    switch (map.u16(0)) {
        case 0: {
            require(map.has(0, 6), "its character map is cut short");
            // This length includes the 6 header bytes, so a smaller one is refused; a length of
            // 262 leaves 256 one-byte glyph numbers.
            const std::size_t length = map.u16(2);
            require(length >= 6 && map.has(0, length), "its character map is cut short");
            for (std::size_t i = 6; i < length; ++i) glyphInRange(face, map.data[i]);
            return;
        }
        case 4:
            return checkSegmentMap(face, map);
        case 6: {
            require(map.has(0, 10), "its character map is cut short");
            // A plain list of 2-byte glyph numbers from byte 10 on.
            const std::size_t count = map.u16(8);
            require(map.has(10, 2 * count), "its character map is cut short");
            for (std::size_t i = 0; i < count; ++i) glyphInRange(face, map.u16(10 + 2 * i));
            return;
        }
        case 12:
        case 13: {
            require(map.has(0, 16), "its character map is cut short");
            const std::size_t groups = map.u32(12);
            // The first test keeps 12 * groups from wrapping where sizes have 32 bits, as groups
            // may be any 32-bit number.
            require(groups <= map.size / 12 && map.has(16, 12 * groups),
                    "its character map is cut short");
            for (std::size_t g = 0; g < groups; ++g) {
                const std::size_t at = 16 + 12 * g;
                const std::uint32_t first = map.u32(at), last = map.u32(at + 4);
                const std::uint32_t glyph = map.u32(at + 8);
                require(first <= last, "its character map has a reversed group");
                // Format 12 gives a run of code points consecutive glyphs, so testing the last is
                // enough: 65 to 90 from glyph 10 ends at 35. Format 13 gives the whole run one
                // glyph. The sum is 64 bits wide so that it cannot wrap.
                const std::uint64_t highest =
                    map.u16(0) == 12 ? std::uint64_t{glyph} + (last - first) : glyph;
                require(highest < static_cast<std::uint64_t>(face.glyphCount),
                        "its character map names a glyph it does not have");
            }
            return;
        }
        default:
            throw Fault{"its character map has a format the game does not read"};
    }
}

// Every glyph's outline, read as the reader will read it.
class GlyphCheck {
public:
    // Keeps a reference to the Face, which must outlive this object, and starts with every glyph
    // unchecked.
    explicit GlyphCheck(const Face& face)
        : face_(face),
          loca_(face.table("loca")),
          glyf_(face.table("glyf")),
          depth_(static_cast<std::size_t>(face.glyphCount), unchecked) {
        const std::size_t entry = face.longOffsets ? 4 : 2;
        // loca has one entry more than there are glyphs, because a glyph ends where the next one
        // begins.
        require(loca_.has(0, entry * (static_cast<std::size_t>(face.glyphCount) + 1)),
                "its loca table is cut short");
    }
    void checkAll() {
        for (int g = 0; g < face_.glyphCount; ++g) check(g, 0);
    }

private:
    // Marks in depth_ for glyphs without a result yet; negative, so they cannot be taken for a
    // depth.
    static constexpr int unchecked = -1, checking = -2;
    // Composite glyphs may nest this deep; the reader recurses once a level.
    static constexpr int deepest = 16;

    Span glyph(int g) const {
        const std::size_t i = static_cast<std::size_t>(g);
        // Short entries hold half the offset: 50 means byte 100. Equal begin and end is allowed
        // and means a glyph with no outline.
        const std::size_t begin = face_.longOffsets ? loca_.u32(4 * i) : 2u * loca_.u16(2 * i);
        const std::size_t end =
            face_.longOffsets ? loca_.u32(4 * i + 4) : 2u * loca_.u16(2 * i + 2);
        require(begin <= end && glyf_.has(begin, end - begin), "a glyph lies outside its table");
        return {glyf_.data + begin, end - begin};
    }

    // The nesting depth of glyph G's parts (0 for a simple glyph); G is a part LEVEL deep.
    int check(int g, int level) {
        require(level <= deepest, "its composite glyphs nest too deep");
        int& depth = depth_[static_cast<std::size_t>(g)];
        // Comes before the test below, which would otherwise return the checking mark as if it
        // were a depth.
        require(depth != checking, "a composite glyph contains itself");
        // A part shared by many glyphs is walked once. Its depth still counts where it is used: a
        // part of depth 2 in a composite at level 14 gives that composite 3, and 14 + 3 is over
        // the limit.
        if (depth != unchecked) return depth;
        // Set before the parts are visited, so that a chain of parts leading back here is noticed.
        depth = checking;
        const Span outline = glyph(g);
        int found = 0;
        if (outline.size > 0) {
            require(outline.has(0, 10), "a glyph is cut short");
            // Pictures are as large as the box: no larger than the font's lines allow.
            const int width = outline.s16(6) - outline.s16(2),
                      height = outline.s16(8) - outline.s16(4);
            // With an emHeight of 2400, neither side may exceed 19200 units.
            require(width >= 0 && height >= 0 && width <= 8 * face_.emHeight &&
                        height <= 8 * face_.emHeight,
                    "a glyph's box is out of proportion");
            // A positive count means a simple outline and a negative one a composite; with zero
            // there is nothing more to check.
            const int contours = outline.s16(0);
            if (contours > 0) checkSimple(outline, contours);
            if (contours < 0) found = checkComposite(outline, level);
        }
        require(level + found <= deepest, "its composite glyphs nest too deep");
        depth_[static_cast<std::size_t>(g)] = found;
        return found;
    }

    static void checkSimple(Span outline, int contours) {
        std::size_t at = 10;
        // One 2-byte end point for each contour, then the 2-byte length of the instructions.
        require(outline.has(at, 2 * static_cast<std::size_t>(contours) + 2),
                "a glyph is cut short");
        // Contours end in rising order, so the reader's count of points and vertices holds.
        int previous = -1;
        std::vector<int> firsts;
        for (int c = 0; c < contours; ++c) {
            const int end = outline.u16(at + 2 * static_cast<std::size_t>(c));
            require(end > previous, "a glyph's contours are out of order");
            firsts.push_back(previous + 1);
            previous = end;
        }
        at += 2 * static_cast<std::size_t>(contours);
        // This may land past the end; the has() before the first flag refuses that. There is
        // always a first flag, since at least one contour makes at least one point.
        at += 2 + outline.u16(at);  // the instructions
        const std::size_t points = static_cast<std::size_t>(previous) + 1;
        std::vector<std::uint8_t> flags;
        flags.reserve(points);
        while (flags.size() < points) {
            require(outline.has(at, 1), "a glyph's flags are cut short");
            const std::uint8_t flag = outline.data[at++];
            std::size_t repeat = 1;
            // With bit 8 set, the next byte says how many more points share the flag: 3 makes 4
            // points.
            if (flag & 8) {
                require(outline.has(at, 1), "a glyph's flags are cut short");
                repeat += outline.data[at++];
            }
            // A repeat that runs over the last point is cut there, so flags holds exactly one
            // entry a point.
            for (std::size_t r = 0; r < repeat && flags.size() < points; ++r) flags.push_back(flag);
        }
        std::size_t coordinates = 0;
        for (std::uint8_t flag : flags) {
            // Bytes for x, then for y: one if the short bit is set, none if the coordinate is
            // marked as unchanged, else two. Flag 34 (2 + 32) takes 1 + 0 bytes, flag 1 takes 2 +
            // 2.
            coordinates += (flag & 2) ? 1 : (flag & 16) ? 0 : 2;
            coordinates += (flag & 4) ? 1 : (flag & 32) ? 0 : 2;
        }
        require(outline.has(at, coordinates), "a glyph's points are cut short");
        // A contour that starts off the curve is closed through its next point.
        for (std::size_t c = 0; c < firsts.size(); ++c) {
            const std::size_t first = static_cast<std::size_t>(firsts[c]);
            // A contour ends just before the next one starts, and the last at the final point.
            // With end points 3 and 7, firsts is 0 and 4, and the first contour's last point is 3.
            const std::size_t last = c + 1 < firsts.size() ? firsts[c + 1] - 1u : points - 1;
            require((flags[first] & 1) || last > first, "a glyph has a lone off-curve contour");
        }
    }

    int checkComposite(Span outline, int level) {
        std::size_t at = 10;
        int deepestPart = 0;
        for (bool more = true; more;) {
            require(outline.has(at, 4), "a composite glyph is cut short");
            const std::uint16_t flags = outline.u16(at);
            const std::uint16_t part = outline.u16(at + 2);
            at += 4;
            // Steps over the part's offsets, 2 or 4 bytes, and then its scaling: one number, two,
            // or a matrix of four, each 2 bytes. Flags 43 (32 + 8 + 2 + 1) make a record of 4 + 4
            // + 2 = 10 bytes.
            if (flags & 2) at += (flags & 1) ? 4 : 2;
            if (flags & 8)
                at += 2;
            else if (flags & 64)
                at += 4;
            else if (flags & 128)
                at += 8;
            // Length 0 lets the last part end exactly at the outline's end.
            require(outline.has(at, 0), "a composite glyph is cut short");
            // Must come before check, which uses the number as an index into depth_.
            require(part < face_.glyphCount, "a composite glyph names a glyph it does not have");
            deepestPart = std::max(deepestPart, check(part, level + 1));
            // Bit 32 announces another part. The loop ends in any case, as at grows by 4 or more
            // each round and must stay inside the outline.
            more = flags & 32;
        }
        // One level more than the deepest part: a composite made of simple glyphs has depth 1.
        return deepestPart + 1;
    }

    const Face& face_;
    Span loca_, glyf_;
    std::vector<int> depth_;
};

// The kerning pairs' table, read when the font has no GPOS table.
void checkKerning(const Face& face) {
    // A font may lack this table; it then has no kerning to check.
    const Span* kern = face.optional("kern");
    if (!kern) return;
    require(kern->has(0, 12), "its kern table is cut short");
    const std::size_t pairs = kern->u16(10);
    // Pairs take 6 bytes each from byte 18 on, so 100 pairs need 618 bytes.
    require(kern->has(18, 6 * pairs), "its kern table is cut short");
}

// One more than the highest coverage index the table can give, which tells the caller how many
// entries of its own arrays may be looked up.
std::size_t coverageEnd(Span coverage) {
    require(coverage.has(0, 4), "its GPOS coverage is cut short");
    const std::size_t count = coverage.u16(2);
    std::size_t indexes = 0;
    switch (coverage.u16(0)) {
        case 1:
            require(coverage.has(4, 2 * count), "its GPOS coverage is cut short");
            return count;
        case 2:
            require(coverage.has(4, 6 * count), "its GPOS coverage is cut short");
            for (std::size_t r = 0; r < count; ++r) {
                const std::size_t at = 4 + 6 * r;
                const int first = coverage.u16(at), last = coverage.u16(at + 2);
                // A range's indexes run on from its start index: glyphs 10 to 14 from index 0
                // reach 5, and 20 to 22 from index 5 reach 8. A reversed range covers no glyph and
                // adds nothing.
                if (last >= first)
                    indexes =
                        std::max(indexes, coverage.u16(at + 4) + std::size_t(last - first) + 1);
            }
            return indexes;
        default:
            return 0;  // the reader covers nothing with it
    }
}

void checkClasses(Span classes) {
    require(classes.has(0, 6), "its GPOS classes are cut short");
    // Format 1 lists a 2-byte class for each glyph and has its count at 4; format 2 lists 6-byte
    // ranges and has its count at 2. Other formats have no length to check here.
    const std::size_t count = classes.u16(classes.u16(0) == 1 ? 4 : 2);
    if (classes.u16(0) == 1) require(classes.has(6, 2 * count), "its GPOS classes are cut short");
    if (classes.u16(0) == 2) require(classes.has(4, 6 * count), "its GPOS classes are cut short");
}

void checkPairAdjustment(Span table) {
    require(table.has(0, 8), "its GPOS pairs are cut short");
    const std::size_t covered = coverageEnd(table.from(table.u16(2)));
    // Beyond this line a pair's adjustment is a single 2-byte number, which the sizes below rely
    // on.
    if (covered == 0 || table.u16(4) != 4 || table.u16(6) != 0) return;  // not read
    if (table.u16(0) == 1) {
        require(table.has(10, 2 * covered), "its GPOS pairs are cut short");
        const std::size_t sets = table.u16(8);
        for (std::size_t i = 0; i < covered; ++i) {
            // Offset of the pair list for coverage index i, counted from the start of this table.
            const std::size_t at = table.u16(10 + 2 * i);
            require(table.has(at, 2), "its GPOS pairs are cut short");
            // Lists past the table's own count need only a readable length. For the others each
            // pair takes 4 bytes, so a length of 3 needs 12 bytes behind it.
            if (i < sets)
                require(table.has(at + 2, 4u * table.u16(at)), "its GPOS pairs are cut short");
        }
    } else if (table.u16(0) == 2) {
        require(table.has(0, 16), "its GPOS pairs are cut short");
        checkClasses(table.from(table.u16(8)));
        checkClasses(table.from(table.u16(10)));
        // One 2-byte value for each combination of a left and a right class: 10 by 20 classes make
        // 200 cells, or 400 bytes from byte 16.
        const std::size_t cells = std::size_t{table.u16(12)} * table.u16(14);
        require(table.has(16, 2 * cells), "its GPOS pairs are cut short");
    }
}

// The positioning table's pair adjustments: the kerning the reader prefers.
void checkPositioning(const Face& face) {
    const Span* gpos = face.optional("GPOS");
    if (!gpos) return checkKerning(face);
    require(gpos->has(0, 10), "its GPOS table is cut short");
    if (gpos->u16(0) != 1 || gpos->u16(2) != 0) return;  // a version the reader skips
    const std::size_t listAt = gpos->u16(8);
    require(gpos->has(listAt, 2), "its GPOS lookups are cut short");
    const Span list = gpos->from(listAt);
    const std::size_t lookups = list.u16(0);
    require(list.has(2, 2 * lookups), "its GPOS lookups are cut short");
    for (std::size_t l = 0; l < lookups; ++l) {
        // Offsets count from the structure that holds them: with the list at 100, a lookup at 20
        // in it and a subtable at 8 in that, the subtable starts at byte 128 of GPOS.
        const std::size_t lookupAt = list.u16(2 + 2 * l);
        require(list.has(lookupAt, 6), "its GPOS lookups are cut short");
        const Span lookup = list.from(lookupAt);
        // Type 2 is pair adjustment; other lookups are passed over.
        if (lookup.u16(0) != 2) continue;
        const std::size_t subtables = lookup.u16(4);
        require(lookup.has(6, 2 * subtables), "its GPOS lookups are cut short");
        for (std::size_t s = 0; s < subtables; ++s) {
            const std::size_t at = lookup.u16(6 + 2 * s);
            // Makes sure only that the subtable starts within the lookup, as from needs;
            // checkPairAdjustment measures the rest.
            require(lookup.has(at, 0), "its GPOS pairs are cut short");
            checkPairAdjustment(lookup.from(at));
        }
    }
}

}  // namespace

std::optional<std::string> fontFault(std::string_view bytes) {
    try {
        require(!bytes.empty(), "it is empty");
        // Offsets inside the reader are ints.
        require(bytes.size() < (std::size_t{1} << 31), "it is too large");
        Face face =
            readDirectory({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
        // Must precede the three checks below: it sets the glyph count, the loca format and the
        // height they use.
        checkHeaders(face);
        checkCharacterMap(face);
        GlyphCheck(face).checkAll();
        checkPositioning(face);
        return std::nullopt;
    } catch (const Fault& fault) {
        return fault.why;
    }
}

}  // namespace platform
