// The body of a car: the lower body lofted along its length over the wheel arches, the
// glass house on it, the windows inset in its frame, bumpers, grille, lamps and doors.

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/cars/car_meshes.h"
#include "content/cars/facet_mesh.h"
#include "engine/render/mesh_builder.h"

namespace content {
namespace {

using engine::Vec3;
using engine::Vec4;

constexpr Vec4 kDark{0.18f, 0.18f, 0.2f, 1.f};
constexpr Vec4 kGlass{0.1f, 0.13f, 0.17f, 1.f};
constexpr Vec4 kHeadLens{0.86f, 0.88f, 0.9f, 1.f};
constexpr Vec4 kTailLens{0.55f, 0.06f, 0.06f, 1.f};
constexpr Vec3 kUp{0.f, 1.f, 0.f};

// Call it once a part has received its last face: the mesh is taken out of m and shared as const.
MeshPtr done(FacetMesh& m) {
    return std::make_shared<const engine::Mesh>(m.take());
}

// Stations along the length: evenly spaced, plus every bend of the profile.
std::vector<float> stations(const CarShape& s) {
    std::vector<float> z;
    constexpr int kEven = 44;
    for (int i = 0; i <= kEven; ++i)
        z.push_back(s.zAt(static_cast<float>(i) / static_cast<float>(kEven)));
    for (const engine::Vec2& p : s.profile().top) z.push_back(s.zAt(p.x));
    // Nose to tail means falling z. The merge below needs this order: it tests a - b, which would
    // be negative throughout a rising list, and so would collapse it to one station.
    std::sort(z.begin(), z.end(), std::greater<float>());
    // Drops a station less than 5 mm behind the last one kept. The profile's points at 0 and 1
    // repeat the first and last even stations and go here; without this they would give slices of
    // no length.
    z.erase(std::unique(z.begin(), z.end(), [](float a, float b) { return a - b < 0.005f; }),
            z.end());
    return z;
}

// The lower body's right half at z: bottom corner, shoulder, top edge.
struct Section {
    float z, bottom, side, shoulder, topX, top;
};

// The top edge is drawn in to 92% of the side's width, so the flank leans inward above the
// shoulder. extras() uses the same 0.92 to keep the bed and cockpit floors inside that edge.
Section section(const CarShape& s, float z) {
    return {z, s.bottom(z), s.sideX(z), s.shoulder(z), s.sideX(z) * 0.92f, s.top(z)};
}

void lowerBody(const CarShape& s, FacetMesh& paint, FacetMesh& trim) {
    const std::vector<float> zs = stations(s);
    // Each pair of neighbouring stations gives one slice: flank, leaning shoulder, deck and
    // underside. Adjoining slices share the section at their common z, so their edges meet without
    // gaps.
    for (std::size_t i = 0; i + 1 < zs.size(); ++i) {
        const Section a = section(s, zs[i]), b = section(s, zs[i + 1]);
        paint.mirrored({{a.side, a.bottom, a.z},
                        {a.side, a.shoulder, a.z},
                        {b.side, b.shoulder, b.z},
                        {b.side, b.bottom, b.z}},
                       {1.f, 0.f, 0.f});
        paint.mirrored({{a.side, a.shoulder, a.z},
                        {a.topX, a.top, a.z},
                        {b.topX, b.top, b.z},
                        {b.side, b.shoulder, b.z}},
                       {1.f, 1.f, 0.f});
        paint.quad({a.topX, a.top, a.z}, {-a.topX, a.top, a.z}, {-b.topX, b.top, b.z},
                   {b.topX, b.top, b.z}, kUp);
        trim.quad({a.side, a.bottom, a.z}, {-a.side, a.bottom, a.z}, {-b.side, b.bottom, b.z},
                  {b.side, b.bottom, b.z}, -kUp, kDark);
    }
    // Closes the open ends of the loft with the outline of the first and last sections, facing
    // forward at positive z and backward otherwise.
    for (const float z : {zs.front(), zs.back()}) {
        const Section c = section(s, z);
        paint.polygon({{c.side, c.bottom, z},
                       {c.side, c.shoulder, z},
                       {c.topX, c.top, z},
                       {-c.topX, c.top, z},
                       {-c.side, c.shoulder, z},
                       {-c.side, c.bottom, z}},
                      {0.f, 0.f, z > 0.f ? 1.f : -1.f});
    }
}

// The glass house's outline at its four stations: windscreen foot, roof front and rear,
// rear-window foot (x of the right side at the waist and at the top, heights).
struct CabinStation {
    float z, waist, top, waistX, topX;
};

std::vector<CabinStation> cabinStations(const CarShape& s) {
    const float zs[4] = {s.screenFootZ(), s.roofFrontZ(), s.roofRearZ(), s.rearFootZ()};
    std::vector<CabinStation> out;
    for (int i = 0; i < 4; ++i) {
        const float z = zs[i];
        const float w = s.waist(z);
        // The windscreen foot has no height, so its top is the waist. The rear foot is treated the
        // same way when it lies more than 1 cm behind the roof's rear. With the roof's rear at
        // -0.5 and the foot at -0.9 the glass slopes down to the waist; with both at -0.5 the last
        // station keeps the roof height and the back stands upright.
        const float top = (i == 0 || (i == 3 && zs[3] < zs[2] - 0.01f)) ? w : s.roof();
        out.push_back({z, w, top, s.cabinX(w, z), s.cabinX(top, z)});
    }
    return out;
}

// A point on the glass house's right side at z and height y (slightly proud by out).
Vec3 onCabinSide(const CarShape& s, float z, float y, float out = 0.f) {
    return {s.cabinX(y, z) + out, y, z};
}

// The roof line of the glass house at z (piecewise along its stations).
float roofLine(const std::vector<CabinStation>& st, float z) {
    // Between stations at z 1.0 with top 0.9 and z 0.5 with top 1.4, a z of 0.75 gives t = 0.5 and
    // a height of 1.15. A z outside the stations gets the last one's top.
    for (std::size_t i = 0; i + 1 < st.size(); ++i)
        if (z <= st[i].z && z >= st[i + 1].z) {
            const float span = st[i].z - st[i + 1].z;
            // Stations may coincide at an upright back; the nearer one's top is then used rather
            // than dividing by zero.
            const float t = span > 1e-4f ? (st[i].z - z) / span : 0.f;
            return st[i].top + (st[i + 1].top - st[i].top) * t;
        }
    return st.back().top;
}

// The side windows: the glass house's side between the pillars, one to three panes.
void sideWindows(const CarShape& s, const std::vector<CabinStation>& st, FacetMesh& glass, float m,
                 float lift) {
    const CabinStation &a = st[0], &b = st[1], &c = st[2], &d = st[3];
    // The height the roof line must gain above the waist before a pane can start: a margin m
    // below, a margin m above and 3 cm of glass between them.
    const float rise = 2.f * m + 0.03f;
    // Moves back from the windscreen foot until the roof line has risen that far, then half a
    // margin more. With m = 0.07 the rise is 0.17, so a screen 0.6 m long and 0.5 m high starts
    // the glass about 0.24 m behind its foot. The 0.05 floor keeps a very low roof from dividing
    // by zero.
    const float front = a.z - (a.z - b.z) * rise / std::max(s.roof() - a.waist, 0.05f) - m * 0.5f;
    // An upright back needs a plain margin; a sloping one is worked out as at the front, going
    // forward from the rear foot.
    const float rear =
        d.top > d.waist + 0.01f
            ? d.z + m
            : d.z + (c.z - d.z) * rise / std::max(s.roof() - d.waist, 0.05f) + m * 0.5f;
    const float span = front - rear;
    if (span < 0.2f) return;
    const int panes = span < 1.0f ? 1 : (span < 2.4f ? 2 : 3);
    const float pillar = m * 1.3f;
    for (int k = 0; k < panes; ++k) {
        // Neighbouring panes each give up half a pillar, while the outermost edges stay put. For a
        // 2 m span from z 1.0 with m = 0.07, the two panes run from 1.0 to 0.0455 and from -0.0455
        // to -1.0, leaving a 0.091 m pillar.
        const float z0 = front - span * static_cast<float>(k) / panes - (k ? pillar * 0.5f : 0.f);
        const float z1 = front - span * static_cast<float>(k + 1) / panes +
                         (k + 1 < panes ? pillar * 0.5f : 0.f);
        // The roof's front and rear corners inside the pane become extra points, or the top edge
        // would cut straight across the bend. The points then run back along the waist, rear to
        // front, to close the outline.
        std::vector<float> tops{z0};
        for (const float bend : {b.z, c.z})
            if (bend < z0 && bend > z1) tops.push_back(bend);
        tops.push_back(z1);
        std::vector<Vec3> pts;
        for (const float z : tops) pts.push_back(onCabinSide(s, z, roofLine(st, z) - m, lift));
        pts.push_back(onCabinSide(s, z1, s.waist(z1) + m, lift));
        pts.push_back(onCabinSide(s, z0, s.waist(z0) + m, lift));
        glass.mirrored(pts, {1.f, 0.2f, 0.f});
    }
}

void glassHouse(const CarShape& s, FacetMesh& paint, FacetMesh& glass) {
    const std::vector<CabinStation> st = cabinStations(s);
    const bool open = s.profile().openTop;
    // An open car stops after the windscreen segment and also skips the side panels.
    const std::size_t segments = open ? 1 : 3;
    for (std::size_t i = 0; i < segments; ++i) {
        const CabinStation& a = st[i];
        const CabinStation& b = st[i + 1];
        if (!open)
            paint.mirrored({{a.waistX, a.waist, a.z},
                            {a.topX, a.top, a.z},
                            {b.topX, b.top, b.z},
                            {b.waistX, b.waist, b.z}},
                           {1.f, 0.2f, 0.f});
        // The facing direction leans forward for the windscreen, backward for the rear slope and
        // straight up for the roof.
        paint.quad({a.topX, a.top, a.z}, {-a.topX, a.top, a.z}, {-b.topX, b.top, b.z},
                   {b.topX, b.top, b.z}, {0.f, 1.f, i == 0 ? 0.6f : (i == 2 ? -0.6f : 0.f)});
    }
    const CabinStation& back = st[3];
    // Closes an upright back, where the last segment has almost no length. A sloping back ends at
    // the waist and needs no such panel.
    if (!open && back.top - back.waist > 0.01f)
        paint.polygon({{back.waistX, back.waist, back.z},
                       {back.topX, back.top, back.z},
                       {-back.topX, back.top, back.z},
                       {-back.waistX, back.waist, back.z}},
                      {0.f, 0.f, -1.f});

    // The windows, inset from the frame's edges by a pillar's width.
    const float m = 0.07f, lift = 0.004f;
    // Places glass on a sloped panel from 12% to 88% of its length and m in from each side, raised
    // 4 mm so that it doesn't share a plane with the paint. An open car gets a second face turned
    // the other way, since its windscreen can be seen from the cockpit.
    auto insetQuad = [&](const CabinStation& a, const CabinStation& b, Vec3 outward) {
        const float t0 = 0.12f, t1 = 0.88f;  // along the length of the sloped panel
        auto at = [&](float t, float side) {
            const float z = a.z + (b.z - a.z) * t;
            const float y = a.top + (b.top - a.top) * t;
            const float x = (a.topX + (b.topX - a.topX) * t) - m;
            return Vec3(x * side, y, z) + glm::normalize(outward) * lift;
        };
        glass.polygon({at(t0, 1.f), at(t0, -1.f), at(t1, -1.f), at(t1, 1.f)}, outward);
        if (open) glass.polygon({at(t0, 1.f), at(t0, -1.f), at(t1, -1.f), at(t1, 1.f)}, -outward);
    };
    insetQuad(st[0], st[1], {0.f, 1.f, 0.6f});
    if (open) return;
    // A rear slope under 5 cm long counts as upright and gets no glass.
    if (st[2].z - st[3].z > 0.05f) insetQuad(st[2], st[3], {0.f, 1.f, -0.6f});
    sideWindows(s, st, glass, m, lift);
}

// The ends: bumpers, grille and lamps at the nose and the tail.
void ends(const CarShape& s, FacetMesh& trim, FacetMesh& lenses, FacetMesh& headGlow,
          FacetMesh& tailGlow) {
    const float h = s.height();
    for (const float end : {1.f, -1.f}) {
        const float z = s.length() * 0.5f * end;
        const float bottom = s.profile().sill * h;
        const float top = s.top(z);
        const float side = s.sideX(z);
        const float bumperTop = bottom + h * 0.075f;
        // The bumper reaches 2 cm below the sill and 8 cm beyond the end of the body, and is 1%
        // wider than the body there.
        trim.box({0.f, (bottom - 0.02f + bumperTop) * 0.5f, z + end * 0.02f},
                 {side * 2.02f, bumperTop - bottom + 0.02f, 0.12f});
        const float lampY = bottom + (top - bottom) * 0.68f;
        // This is half the lamp's height. It is capped at a quarter of the space above the bumper,
        // so on a low nose the lamp shrinks rather than overlapping the bumper.
        const float lampH = std::min(h * 0.045f, (top - bumperTop) * 0.25f);
        const float x0 = side * 0.44f, x1 = side * 0.84f;
        auto lamp = [&](FacetMesh& mesh, float proud, const Vec4& color) {
            // Multiplying by end pushes outward at both nose and tail. The glow uses the lens's
            // rectangle at 8 mm against 4 mm, so it lies in front of the lens and covers it.
            const float lz = z + end * proud;
            for (const float sx : {1.f, -1.f})
                mesh.quad({x0 * sx, lampY - lampH, lz}, {x1 * sx, lampY - lampH, lz},
                          {x1 * sx, lampY + lampH, lz}, {x0 * sx, lampY + lampH, lz},
                          {0.f, 0.f, end}, color);
        };
        lamp(lenses, 0.004f, end > 0 ? kHeadLens : kTailLens);
        lamp(end > 0 ? headGlow : tailGlow, 0.008f, Vec4(1.f));
        if (end > 0) {
            // The grille fits between the bumper and the lamps' top edge, and is left out when a
            // low nose leaves no height for it.
            const float g0 = bumperTop + 0.02f, g1 = std::min(lampY + lampH, top - 0.03f);
            if (g1 > g0)
                trim.quad({side * 0.36f, g0, z + 0.004f}, {-side * 0.36f, g0, z + 0.004f},
                          {-side * 0.36f, g1, z + 0.004f}, {side * 0.36f, g1, z + 0.004f},
                          {0.f, 0.f, 1.f}, kDark);
        }
    }
}

// What only some styles have: mirrors, a pickup's bed, a truck's box, an open cockpit.
void extras(const CarShape& s, FacetMesh& paint, FacetMesh& trim) {
    const BodyProfile& p = s.profile();
    const float foot = s.screenFootZ();
    const float mirrorX = s.sideX(foot) + 0.06f;
    const float mirrorY = s.waist(foot) + 0.07f;
    for (const float sx : {1.f, -1.f})
        paint.box({mirrorX * sx, mirrorY, foot - 0.06f}, {0.12f, 0.09f, 0.07f});
    if (p.bed) {
        const float z0 = s.rearFootZ() - 0.06f, z1 = -s.length() * 0.5f + 0.08f;
        // The floor is one flat quad at the tail's height, so it relies on a level top line along
        // the bed, as the Pickup profile has from 0.30 back.
        const float y = s.top(z1) + 0.004f;
        const float x = s.sideX(z1) * 0.92f - 0.07f;
        trim.quad({x, y, z0}, {-x, y, z0}, {-x, y, z1}, {x, y, z1}, kUp, {0.1f, 0.1f, 0.11f, 1.f});
    }
    // A negative cargoFront means no box. The box stands on the body's top at the tail and rises
    // to the car's full height, which may be above the cab's roof.
    if (p.cargoFront >= 0.f) {
        const float z0 = s.zAt(p.cargoFront), z1 = -s.length() * 0.5f;
        const float y0 = s.top(z1);
        paint.box({0.f, (y0 + s.height()) * 0.5f, (z0 + z1) * 0.5f},
                  {s.halfWidth() * 2.f, s.height() - y0, z0 - z1});
        // Slightly wider and longer than the box, so the strip shows around its foot.
        trim.box({0.f, y0 + 0.02f, (z0 + z1) * 0.5f},
                 {s.halfWidth() * 2.02f, 0.05f, z0 - z1 + 0.02f}, kDark);
    }
    if (p.openTop) {
        const float z0 = s.roofFrontZ() - 0.02f, z1 = s.zAt(0.8f);
        const float y = s.top(z0) + 0.004f;
        const float x = s.sideX(z0) * 0.92f - 0.1f;
        trim.quad({x, y, z0}, {-x, y, z0}, {-x, y, z1}, {x, y, z1}, kUp, {0.12f, 0.1f, 0.1f, 1.f});
        // Each seat back covers 0.1 to 0.9 of the floor's half-width, leaving a gap between the
        // two.
        const float seatZ = s.zAt(0.64f);
        for (const float sx : {1.f, -1.f})
            trim.box({sx * x * 0.5f, y + 0.25f, seatZ}, {x * 0.8f, 0.5f, 0.12f},
                     {0.6f, 0.48f, 0.42f, 1.f});
    }
}

// The front doors: the panels (in their pivots' space) and their shut lines on the body.
void doors(const CarShape& s, FacetMesh& trim, CarMeshes& out) {
    const float zf = s.doorFrontZ(), zr = s.doorRearZ();
    const float y0 = s.doorBottom(), y1 = s.doorTop();
    const float x = s.sideX(zf);
    const float len = zf - zr;
    out.doorHinge = s.doorHinge();
    for (const float sx : {1.f, -1.f}) {
        FacetMesh panel;
        // The panel's front edge is at z 0 and its rear at -len, so turning the pivot swings it
        // about the front edge. Heights are not shifted: they are the same as on the body.
        panel.box({sx * 0.006f, (y0 + y1) * 0.5f, -len * 0.5f}, {0.012f, y1 - y0, len});
        // The handle is partly sunk in the 12 mm panel and stands 11.5 mm proud of it, ending 8 cm
        // before the door's rear edge.
        panel.box({sx * 0.016f, y1 - 0.09f, -len + 0.16f}, {0.015f, 0.035f, 0.16f}, kDark);
        (sx > 0 ? out.doorRight : out.doorLeft) = done(panel);
    }
    // A dark patch 1 mm off the body reaches 14 mm past the door on all sides, so its rim shows as
    // the gap round a shut door.
    const float g = 0.014f;
    trim.mirrored({{x + 0.001f, y0 - g, zf + g},
                   {x + 0.001f, y1 + g, zf + g},
                   {x + 0.001f, y1 + g, zr - g},
                   {x + 0.001f, y0 - g, zr - g}},
                  {1.f, 0.f, 0.f}, kDark);
}

}  // namespace

void buildBodyMeshes(const CarShape& s, CarMeshes& out) {
    FacetMesh paint, glass, trim, lenses, headGlow, tailGlow;
    lowerBody(s, paint, trim);
    glassHouse(s, paint, glass);
    ends(s, trim, lenses, headGlow, tailGlow);
    extras(s, paint, trim);
    doors(s, trim, out);
    out.headLampPosition = s.headLamp();
    // Paint is finished after extras(), which still adds mirrors and cargo boxes to it. Trim
    // likewise gathers faces from four of the calls above before it is merged.
    out.body = done(paint);
    // The details in their own colours: dark glass, the car's trim, the lenses as they are.
    const Vec4 trimColor = s.car().trimColor;
    engine::MeshBuilder details;
    details.add(glass.mesh(), engine::Mat4(1.f), kGlass);
    details.add(trim.mesh(), engine::Mat4(1.f), trimColor);
    details.add(lenses.mesh());
    out.details = std::make_shared<const engine::Mesh>(details.copy());
    // The glows stay out of the merged details as meshes of their own, one for the nose and one
    // for the tail.
    out.headGlow = done(headGlow);
    out.tailGlow = done(tailGlow);
}

}  // namespace content
