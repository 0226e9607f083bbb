// Equirectangular maps of the Sun, the planets, the Moon and Pluto, painted from noise on the unit sphere.
#include "TavikNoise.h"
#include "TavikPictureGenerators.h"
#include "TavikTextureSynthesis.h"

#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;
// Degrees to radians; multiplying by kRad converts, dividing converts back.
constexpr double kRad = kPi / 180;

// Samples the 3D noise at the point scaled by scale. shift moves each axis by a different multiple
// (1, 0.7 and −1.3), so calls with different shifts read unrelated regions of the same tNoise.
double Fbm(const tNoise& n, const tSpherePoint& p, double scale, int octaves, double gain = 0.5,
           double shift = 0) {
    return n.Fbm3(p.x * scale + shift, p.y * scale + shift * 0.7, p.z * scale - shift * 1.3, octaves, gain);
}

// Angle in radians between p and the direction (x, y, z), both taken as unit vectors. The clamp
// keeps rounding from pushing the dot product outside acos's domain.
double AngleBetween(const tSpherePoint& p, double x, double y, double z) {
    return std::acos(std::clamp(p.x * x + p.y * y + p.z * z, -1.0, 1.0));
}

// The centre is a unit vector, radius is an angle in radians, and depth lies in 0.5–1.
struct tCrater {
    double x, y, z, radius, depth;
    double reach; // cosine of the largest angle the crater and its halo affect
};

// Many small craters and a few large ones, spread evenly over the sphere.
std::vector<tCrater> MakeCraters(const tNoise& n, int count, double minRadius, double maxRadius) {
    std::vector<tCrater> craters;
    for (int i = 0; i < count; ++i) {
        // A uniform z in [−1, 1] combined with a uniform longitude gives equal density per area on
        // the sphere, so no clustering at the poles.
        const double zz = 2 * n.Hash01(i, 1) - 1, phi = 2 * kPi * n.Hash01(i, 2);
        const double s = std::sqrt(1 - zz * zz);
        // Cubing the hash biases radii toward the small end. With 0.01 and 0.2, a hash of 0.5
        // gives 0.01·20^0.125 ≈ 0.0145, while only a hash of 1 reaches 0.2. The reach below,
        // cos(1.7·r), matches the 1.7-radius end of the halo in CraterShade.
        const double r = minRadius * std::pow(maxRadius / minRadius, std::pow(n.Hash01(i, 3), 3));
        craters.push_back(
            {s * std::cos(phi), s * std::sin(phi), zz, r, 0.5 + 0.5 * n.Hash01(i, 4), std::cos(r * 1.7)});
    }
    return craters;
}

// Brightness change from the craters: dark floors, bright rims lit from one side, a faint ejecta halo.
double CraterShade(const tSpherePoint& p, const std::vector<tCrater>& craters) {
    // Returns a relative change, so callers multiply their colour by (1 + shade). Effects of
    // overlapping craters add up.
    double shade = 0;
    for (const auto& c : craters) {
        const double dot = p.x * c.x + p.y * c.y + p.z * c.z;
        // Cheap rejection: a dot product below reach means the point is more than 1.7 radii from
        // the centre, so the acos is skipped.
        if (dot < c.reach) continue;
        // Distance in crater radii: 0 at the centre, 1 on the rim.
        const double d = std::acos(std::min(1.0, dot)) / c.radius;
        // Which side of the crater the point lies on, along the eastward direction at its centre: the wall
        // facing the light is bright, the other one shadowed.
        const double ox = p.x - c.x * dot, oy = p.y - c.y * dot, oz = p.z - c.z * dot;
        const double olen = std::sqrt(ox * ox + oy * oy + oz * oz);
        const double elen = std::hypot(c.x, c.y);
        // Cosine between the point's offset from the centre and the eastward tangent (−y, x, 0) at
        // the centre, in [−1, 1]. It is 0 at the exact centre or for a crater at a pole, where no
        // east direction exists.
        const double side = olen > 1e-9 && elen > 1e-9 ? (-ox * c.y + oy * c.x) / (elen * olen) : 0.0;
        if (d < 1) {
            // Floor: darkens by up to 0.16·depth at the centre, fading toward the rim. The side
            // term darkens the east part (side > 0) and brightens the west, growing with d.
            // Example: depth 1, d = 0.5, side 0 gives −0.12, which scales brightness by 0.88.
            shade -= c.depth * (0.16 * (1 - d * d) + 0.10 * side * d);
            shade += c.depth * 0.22 * Smoothstep(0.75, 1.0, d);
        } else {
            // Halo outside the rim: +0.08·depth at d = 1, fading to nothing at 1.7 radii.
            shade += c.depth * 0.08 * (1 - Smoothstep(1.0, 1.7, d));
        }
    }
    return shade;
}

struct tSpot {
    double x, y, z, radius;
};

// A few sunspots in the activity belts on both sides of the equator.
std::vector<tSpot> MakeSunspots(const tNoise& n) {
    std::vector<tSpot> spots;
    for (int i = 0; i < 7; ++i) {
        // Latitude 12°–32°, alternating hemispheres by the parity of i. The radius is 1.2°–4°.
        const double lat = (12 + 20 * n.Hash01(i, 7)) * (i % 2 ? 1 : -1) * kRad;
        const double lon = 2 * kPi * n.Hash01(i, 8);
        spots.push_back({std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat),
                         (1.2 + 2.8 * n.Hash01(i, 9)) * kRad});
    }
    return spots;
}

tRGB Sun(const tSpherePoint& p, const tNoise& n, const std::vector<tSpot>& spots) {
    const double large = Fbm(n, p, 3, 5);
    const double granules = n.Noise3(p.x * 45, p.y * 45, p.z * 45);
    const double fine = n.Noise3(p.x * 110 + 5, p.y * 110, p.z * 110);
    // Brightness around 0.62, moved by three noise scales before spots subtract from it. Ramp then
    // maps t onto the colour stops.
    double t = 0.62 + 0.22 * large + 0.12 * granules + 0.06 * fine;
    for (const auto& s : spots) {
        const double dot = p.x * s.x + p.y * s.y + p.z * s.z;
        // Skipped beyond 1.2 radii. Inside, a dark core (0.55) ends between 0.45 and 0.6 radii,
        // and a lighter surround (0.2) fades out by 1 radius.
        if (dot < std::cos(s.radius * 1.2)) continue;
        const double d = std::acos(std::min(1.0, dot)) / s.radius;
        t -= 0.55 * (1 - Smoothstep(0.45, 0.6, d)) + 0.2 * (1 - Smoothstep(0.6, 1.0, d));
    }
    return Ramp({{0.0, Hex(0x3A0E00)},
                 {0.3, Hex(0x9C2F00)},
                 {0.5, Hex(0xE06A08)},
                 {0.68, Hex(0xF7A21B)},
                 {0.85, Hex(0xFFD452)},
                 {1.0, Hex(0xFFF4C2)}},
                t);
}

tRGB Mercury(const tSpherePoint& p, const tNoise& n, const std::vector<tCrater>& craters) {
    const double v = Fbm(n, p, 2.5, 6);
    const tRGB base = Mix(Hex(0x6F675E), Hex(0xA39A8E), 0.5 + 0.5 * v);
    return Scale(base, 1 + CraterShade(p, craters) + 0.05 * n.Noise3(p.x * 80, p.y * 80, p.z * 80));
}

tRGB Venus(const tSpherePoint& p, const tNoise& n) {
    const double warp = Fbm(n, p, 2, 4);
    const double swirl = Fbm(n, p, 5, 4, 0.5, 3.1);
    // sin(7·latitude) gives about 3.5 band cycles from pole to pole. Warp noise and a longitude
    // wave bend the bands.
    const double bands = std::sin(p.latitude * 7 + 2.2 * warp + 0.8 * std::sin(p.longitude * 2));
    const double t = 0.55 + 0.22 * bands + 0.18 * swirl;
    return Ramp({{0.0, Hex(0xA97B3E)}, {0.4, Hex(0xCFA565)}, {0.7, Hex(0xE8CD96)}, {1.0, Hex(0xF8EBCB)}}, t);
}

tRGB Earth(const tSpherePoint& p, const tNoise& n) {
    const double elevation = Fbm(n, p, 1.5, 8, 0.55);
    const double latDeg = std::fabs(p.latitude) / kRad;
    const double iceEdge = 71 + 5 * Fbm(n, p, 4, 4, 0.5, 8.0);
    constexpr double kSeaLevel = 0.08;
    tRGB c;
    // Elevation below 0.08 is sea. Deeper water takes the first colour, and a band within 0.04
    // below sea level shifts toward the shallow colour.
    if (elevation < kSeaLevel) {
        const double depth = Smoothstep(-0.3, kSeaLevel, elevation);
        c = Mix(Hex(0x0B2464), Hex(0x164E94), depth);
        c = Mix(c, Hex(0x2C7DB4), Smoothstep(kSeaLevel - 0.04, kSeaLevel, elevation) * 0.7);
    } else {
        const double h = elevation - kSeaLevel;
        const double moisture = Fbm(n, p, 2.5, 5, 0.5, 11.0);
        // Deserts lie in the dry belts around 25° and where the land is dry inland.
        const double dryBelt = 1 - Smoothstep(6, 14, std::fabs(latDeg - 25));
        const double dryness = dryBelt * Smoothstep(-0.1, 0.35, -moisture + 0.15);
        c = Mix(Hex(0x2D5A1F), Hex(0x5E8234), Clamp01(h * 3));
        c = Mix(c, Hex(0x1F4A1A), Smoothstep(0.1, 0.4, moisture) * (1 - Smoothstep(40, 55, latDeg)));
        c = Mix(c, Hex(0xC7A56C), dryness);
        // Higher ground turns toward rock above h 0.3 and toward the last colour above 0.5.
        // Latitudes 52°–64° blend in the high-latitude colour.
        c = Mix(c, Hex(0x7A6A55), Smoothstep(0.3, 0.5, h));
        c = Mix(c, Hex(0x7D7D5E), Smoothstep(52, 64, latDeg));
        c = Mix(c, Hex(0xF0F3F6), Smoothstep(0.5, 0.65, h) * 0.85);
        c = Scale(c, 0.92 + 0.12 * n.Noise3(p.x * 60, p.y * 60, p.z * 60));
    }
    // The ice edge sits near 71° ±5° of noise with a 3° blend, and it covers sea and land alike.
    c = Mix(c, Hex(0xF2F6FA), Smoothstep(iceEdge - 1.5, iceEdge + 1.5, latDeg));
    // Light, scattered clouds that leave the continents recognisable.
    const double clouds = Fbm(n, p, 3.5, 6, 0.55, 37.0);
    // Clouds blend in at up to 70%, so the surface beneath always shows through.
    return Mix(c, Hex(0xFFFFFF), 0.7 * Smoothstep(0.35, 0.75, clouds));
}

tRGB Moon(const tSpherePoint& p, const tNoise& n, const std::vector<tCrater>& craters) {
    // Maria mask from low-frequency noise; where it is 1 the grey drops by 0.27.
    const double maria = Smoothstep(0.1, 0.35, Fbm(n, p, 1.3, 5, 0.5, 2.0));
    double g = 0.66 - 0.27 * maria + 0.05 * Fbm(n, p, 8, 4) + 0.03 * n.Noise3(p.x * 90, p.y * 90, p.z * 90);
    g *= 1 + CraterShade(p, craters);
    return Mix({g, g, g}, Hex(0xB8AE9C), 0.12);
}

tRGB Mars(const tSpherePoint& p, const tNoise& n, const std::vector<tCrater>& craters) {
    const double v = Fbm(n, p, 2.2, 7);
    const double dark = Smoothstep(0.1, 0.4, Fbm(n, p, 1.4, 5, 0.5, 5.0));
    tRGB c = Ramp({{0.0, Hex(0x8A3A1A)}, {0.5, Hex(0xBE5A2C)}, {1.0, Hex(0xDB8E5A)}}, 0.5 + 0.5 * v);
    c = Mix(c, Hex(0x5A2C1C), dark * 0.7);
    // Craters on Mars use 60% of the full shading strength.
    c = Scale(c, 1 + 0.6 * CraterShade(p, craters));
    const double latDeg = std::fabs(p.latitude) / kRad;
    const double cap = 80 + 3 * Fbm(n, p, 5, 3, 0.5, 9.0);
    // Polar caps begin near 80° latitude, moved ±3° by noise, with a 2° blend.
    return Mix(c, Hex(0xF4F0EA), Smoothstep(cap - 1, cap + 1, latDeg));
}

// Gas giants: a colour table over latitude, sampled at a latitude disturbed by turbulence, with streaks.
tRGB Jupiter(const tSpherePoint& p, const tNoise& n) {
    const double turbulence = Fbm(n, p, 4, 6, 0.55);
    // Latitude in degrees, disturbed by turbulence and a six-cycle longitude wave. The ramp stops
    // run from −90 to 90 and share one colour at both ends, so the two poles match.
    const double latDeg =
        p.latitude / kRad + 3.5 * turbulence + 1.2 * std::sin(p.longitude * 6 + turbulence * 4);
    tRGB c = Ramp({{-90, Hex(0x8D8273)},
                   {-60, Hex(0xA89A84)},
                   {-45, Hex(0xC9B59B)},
                   {-36, Hex(0x9C6C4B)},
                   {-29, Hex(0xE9DDC6)},
                   {-24, Hex(0xD9C3A3)},
                   {-18, Hex(0xA9643D)},
                   {-9, Hex(0xC98F62)},
                   {-5, Hex(0xF2E9D6)},
                   {2, Hex(0xE7D2AE)},
                   {7, Hex(0xF3EADA)},
                   {12, Hex(0xA25B37)},
                   {18, Hex(0xB8764C)},
                   {23, Hex(0xF0E6D1)},
                   {30, Hex(0xB98B66)},
                   {37, Hex(0xE4D6BD)},
                   {50, Hex(0xB7A58C)},
                   {90, Hex(0x8D8273)}},
                  latDeg);
    // z scaled by 40 against 3 for x and y, so the noise changes mostly along z and forms thin
    // streaks.
    const double streaks = n.Noise3(p.x * 3, p.y * 3, p.z * 40 + turbulence);
    c = Scale(c, 0.93 + 0.1 * streaks);
    // The Great Red Spot: an oval south of the equator with a paler collar.
    const double dLon = std::remainder(p.longitude - 4.0, 2 * kPi) / (13 * kRad);
    const double dLat = (p.latitude / kRad + 22) / 6.5;
    const double r = std::sqrt(dLon * dLon + dLat * dLat) + 0.15 * turbulence;
    // Collar: rises from r 0.8 to 1, then fades between 1.1 and 1.4. The interior fill below
    // covers up to r 0.75 and fades out by 0.95.
    c = Mix(c, Hex(0xF1E4CF), 0.6 * (Smoothstep(0.8, 1.0, r) - Smoothstep(1.1, 1.4, r)));
    c = Mix(c, Mix(Hex(0xB3492C), Hex(0xD07A4E), Clamp01(r)), 1 - Smoothstep(0.75, 0.95, r));
    return c;
}

tRGB Saturn(const tSpherePoint& p, const tNoise& n) {
    const double turbulence = Fbm(n, p, 3, 5);
    const double latDeg = p.latitude / kRad + 1.2 * turbulence;
    tRGB c = Ramp({{-90, Hex(0x8F7E59)},
                   {-65, Hex(0xB29B6C)},
                   {-50, Hex(0xCDB685)},
                   {-38, Hex(0xBFA270)},
                   {-27, Hex(0xDCC593)},
                   {-17, Hex(0xC9AC77)},
                   {-8, Hex(0xE8D6A5)},
                   {0, Hex(0xEEDFB2)},
                   {8, Hex(0xE6D19F)},
                   {16, Hex(0xC7A972)},
                   {26, Hex(0xDAC390)},
                   {38, Hex(0xC4A875)},
                   {52, Hex(0xD3BE8C)},
                   {66, Hex(0xAF9968)},
                   {90, Hex(0x8F7E59)}},
                  latDeg);
    // As with Jupiter's streaks, the strong z scale makes the shading vary mostly along z.
    return Scale(c, 0.96 + 0.06 * n.Noise3(p.x * 2, p.y * 2, p.z * 50));
}

tRGB Uranus(const tSpherePoint& p, const tNoise& n) {
    const double bands = std::sin(p.latitude * 9 + 0.6 * Fbm(n, p, 2, 3));
    tRGB c = Mix(Hex(0x8FCFDA), Hex(0xB4E4EA), 0.5 + 0.18 * bands);
    // Blends up to 25% of the third colour as p.z rises from 0.3 to 1.
    return Mix(c, Hex(0x78B9C9), 0.25 * Smoothstep(0.3, 1.0, p.z));
}

tRGB Neptune(const tSpherePoint& p, const tNoise& n) {
    const double turbulence = Fbm(n, p, 3, 5);
    const double bands = std::sin(p.latitude * 8 + 1.5 * turbulence);
    tRGB c = Mix(Hex(0x2A47A6), Hex(0x4C74DB), 0.5 + 0.35 * bands);
    // The dark spot and bright, stretched high clouds.
    const double dLon = std::remainder(p.longitude - 2.0, 2 * kPi) / (12 * kRad);
    const double dLat = (p.latitude / kRad + 20) / 6;
    // Spot centred at longitude 2 rad and latitude −20°, with radii of 12° and 6°, fully dark
    // inside 0.7 of them.
    c = Mix(c, Hex(0x16236A), 1 - Smoothstep(0.7, 1.0, std::sqrt(dLon * dLon + dLat * dLat)));
    const double clouds = n.Noise3(p.x * 3, p.y * 3, p.z * 28 + 4) + 0.3 * turbulence;
    // Clouds appear only within 9° of latitudes −40° or 28°, at full strength within 4°.
    const double belt =
        1 - Smoothstep(4, 9, std::min(std::fabs(p.latitude / kRad + 40), std::fabs(p.latitude / kRad - 28)));
    return Mix(c, Hex(0xE8F0FF), belt * Smoothstep(0.25, 0.6, clouds));
}

tRGB Pluto(const tSpherePoint& p, const tNoise& n) {
    const double v = Fbm(n, p, 3, 6);
    tRGB c = Mix(Hex(0x9C7A5C), Hex(0xD5B594), 0.5 + 0.5 * v);
    // The dark equatorial band and the bright heart-shaped plain made of two overlapping lobes.
    const double band = (1 - Smoothstep(10, 25, std::fabs(p.latitude / kRad + 5))) *
                        Smoothstep(-0.1, 0.3, Fbm(n, p, 2, 4, 0.5, 4.0));
    c = Mix(c, Hex(0x4E2A1C), 0.75 * band);
    // Angular distance from a lobe centre in units of its radius. Taking the min of two lobes
    // gives their union, and edge noise roughens the outline.
    auto lobe = [&](double latDeg, double lonRad, double radiusDeg) {
        const double lat = latDeg * kRad;
        return AngleBetween(p, std::cos(lat) * std::cos(lonRad), std::cos(lat) * std::sin(lonRad),
                            std::sin(lat)) /
               (radiusDeg * kRad);
    };
    const double edge = 0.25 * Fbm(n, p, 9, 4, 0.5, 6.0);
    const double heart = std::min(lobe(20, 3.3, 22), lobe(6, 3.72, 18)) + edge;
    return Mix(c, Mix(Hex(0xF3EADF), Hex(0xE2D3C0), 0.5 + 0.5 * v), 1 - Smoothstep(0.8, 1.05, heart));
}

} // namespace

tImageRGBA PaintPlanet(int Planet, int Width, int Height) {
    // The seed depends only on the planet index, so each map, including its craters or sunspots,
    // comes out the same on every call.
    const tNoise n(static_cast<uint32_t>(1000 + Planet));
    switch (Planet) {
    case 0: {
        const auto spots = MakeSunspots(n);
        return RenderSphereMap(Width, Height, [&](const tSpherePoint& p) { return Sun(p, n, spots); });
    }
    case 1: {
        // Crater counts and radius ranges in radians differ per body.
        const auto craters = MakeCraters(n, 260, 0.01, 0.2);
        return RenderSphereMap(Width, Height, [&](const tSpherePoint& p) { return Mercury(p, n, craters); });
    }
    case 2:
        return RenderSphereMap(Width, Height, [&](const tSpherePoint& p) { return Venus(p, n); });
    case 3:
        return RenderSphereMap(Width, Height, [&](const tSpherePoint& p) { return Earth(p, n); });
    case 4: {
        const auto craters = MakeCraters(n, 200, 0.01, 0.16);
        return RenderSphereMap(Width, Height, [&](const tSpherePoint& p) { return Moon(p, n, craters); });
    }
    case 5: {
        const auto craters = MakeCraters(n, 90, 0.01, 0.1);
        return RenderSphereMap(Width, Height, [&](const tSpherePoint& p) { return Mars(p, n, craters); });
    }
    case 6:
        return RenderSphereMap(Width, Height, [&](const tSpherePoint& p) { return Jupiter(p, n); });
    case 7:
        return RenderSphereMap(Width, Height, [&](const tSpherePoint& p) { return Saturn(p, n); });
    case 8:
        return RenderSphereMap(Width, Height, [&](const tSpherePoint& p) { return Uranus(p, n); });
    case 9:
        return RenderSphereMap(Width, Height, [&](const tSpherePoint& p) { return Neptune(p, n); });
    case 10:
        return RenderSphereMap(Width, Height, [&](const tSpherePoint& p) { return Pluto(p, n); });
    // An index outside 0–10 returns an empty image.
    default:
        return {};
    }
}
