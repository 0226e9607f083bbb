// Seeded random whole-number inputs for the measurement properties: every input form of points, vectors,
// lines, segments, planes, spheres and cylinders written into a reusable pool of objects, together with the
// exact integer description of the set each one measures as (a sphere by its centre, a cylinder by its
// axis line), and independent double-precision geometry of those sets.
#pragma once

#include "DistanceTestSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

struct tIV {
    int64_t x = 0, y = 0, z = 0;
};
inline tIV operator+(tIV a, tIV b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline tIV operator-(tIV a, tIV b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline tIV operator*(int64_t s, tIV a) {
    return {s * a.x, s * a.y, s * a.z};
}
inline int64_t IDot(tIV a, tIV b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline tIV ICross(tIV a, tIV b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline bool IsZero(tIV a) {
    return a.x == 0 && a.y == 0 && a.z == 0;
}
inline tVector3f F(tIV a) {
    return {Single(a.x), Single(a.y), Single(a.z)};
}
inline tVector3d W(tIV a) {
    return {double(a.x), double(a.y), double(a.z)};
}

// What an input measures as: a point (a point, a sphere centre), a whole line (a line, a cylinder axis), a
// segment P + t·d with 0 ≤ t ≤ 1, or a plane n·x = k spanned from A by u and w.
enum class tSetKind { Point, Line, Segment, Plane };

struct tMeasuredSet {
    tSetKind Kind = tSetKind::Point;
    tIV P, d;    // point; line or segment
    tIV A, u, w; // plane: A + s·u + t·w
    tIV n;       // plane normal (a multiple of u × w)
    int64_t k = 0;
    bool CoordinateForm = false; // a "PLANE:COORDINATES", whose point is the foot of the origin
};

// The point a plane form carries: A, or for the coordinate form the foot of the perpendicular from the
// origin.
inline tVector3d PlanePoint(const tMeasuredSet& s) {
    if (!s.CoordinateForm) return W(s.A);
    return W(s.n) * (double(s.k) / double(IDot(s.n, s.n)));
}

// Independent double-precision geometry of the measured sets.
inline double SegmentParameter(const tVector3d& X, const tMeasuredSet& s) {
    const double t = Dot(X - W(s.P), W(s.d)) / Dot(W(s.d), W(s.d));
    return s.Kind == tSetKind::Segment ? std::clamp(t, 0.0, 1.0) : t;
}
inline double DistanceToSet(const tVector3d& X, const tMeasuredSet& s) {
    switch (s.Kind) {
    case tSetKind::Point:
        return Length(X - W(s.P));
    case tSetKind::Line:
    case tSetKind::Segment:
        return Length(X - (W(s.P) + W(s.d) * SegmentParameter(X, s)));
    case tSetKind::Plane:
        return std::fabs(Dot(W(s.n), X) - double(s.k)) / Length(W(s.n));
    }
    return 0;
}

// Points of the set: a coarse spread over it and, around `near` (a point of the set), steps of 1e-3 … 1
// along each of its directions.
inline std::vector<tVector3d> SamplePoints(const tMeasuredSet& s, const tVector3d& near) {
    std::vector<tVector3d> points;
    static constexpr std::array<double, 8> kSteps{-1, -0.1, -0.01, -0.001, 0.001, 0.01, 0.1, 1};
    switch (s.Kind) {
    case tSetKind::Point:
        points.push_back(W(s.P));
        break;
    case tSetKind::Line:
    case tSetKind::Segment: {
        const bool segment = s.Kind == tSetKind::Segment;
        for (int i = 0; i <= 10; ++i) {
            const double t = segment ? i / 10.0 : (i - 5) * 0.8;
            points.push_back(W(s.P) + W(s.d) * t);
        }
        const double t0 = SegmentParameter(near, s);
        const double scale = 1 / Length(W(s.d));
        for (const double h : kSteps) {
            double t = t0 + h * scale;
            if (segment) t = std::clamp(t, 0.0, 1.0);
            points.push_back(W(s.P) + W(s.d) * t);
        }
        break;
    }
    case tSetKind::Plane: {
        for (int i = -2; i <= 2; ++i)
            for (int j = -2; j <= 2; ++j) points.push_back(W(s.A) + W(s.u) * i + W(s.w) * j);
        // The point of the plane nearest to `near`, then steps from it.
        const tVector3d n = W(s.n);
        const tVector3d base = near + n * ((double(s.k) - Dot(n, near)) / Dot(n, n));
        for (const tIV& direction : {s.u, s.w})
            for (const double h : kSteps) points.push_back(base + W(direction) * (h / Length(W(direction))));
        break;
    }
    }
    return points;
}

class RandomMeasurementScene : public MeasurementFixture {
  protected:
    tIV RandomI(int range) {
        const int64_t x = Rng.UniformInt(-range, range), y = Rng.UniformInt(-range, range);
        return {x, y, int64_t(Rng.UniformInt(-range, range))};
    }
    tIV NonZero(int range) {
        tIV v;
        do v = RandomI(range);
        while (IsZero(v));
        return v;
    }
    template <typename T> const T& Pick(const std::vector<T>& choices) {
        return choices[std::size_t(Rng.UniformInt(0, int(choices.size()) - 1))];
    }

    // Object `index` (0 or 1) of the category, created on first use and rewritten for every round.
    std::string Pooled(const std::string& category, int index) {
        std::array<std::string, 2>& pair = Pool[category];
        std::string& name = pair[std::size_t(index)];
        if (name.empty()) name = Make("o", category);
        return name;
    }
    std::string Write(const std::string& category, int index, std::initializer_list<tVector3f> slots) {
        const std::string name = Pooled(category, index);
        int slot = 1;
        for (const tVector3f& v : slots) SetSlot(name, slot++, v);
        return name;
    }

    std::string WritePoint(int index, tIV P) { return Write("POINT", index, {F(P)}); }
    std::string WriteVector(int index, tIV u, tIV start) { return Write("VECTOR", index, {F(u), F(start)}); }
    // A line or segment (kind "LINE" or "SEGMENT") in a random one of its two forms.
    std::string WriteLine(const std::string& kind, int index, tIV P, tIV d) {
        if (Rng.UniformInt(0, 1) == 0) return Write(kind + ":POINT_VECTOR", index, {F(P), F(d)});
        return Write(kind + ":POINT_POINT", index, {F(P), F(P + d)});
    }
    std::string WriteSphere(int index, tIV C) {
        const tIV v = NonZero(3);
        switch (Rng.UniformInt(0, 2)) {
        case 0:
            return Write("SPHERE:POINT_RADIUS", index, {F(C), {Single(Rng.UniformInt(1, 5)), 0, 0}});
        case 1:
            return Write("SPHERE:POINT_VECTOR", index, {F(C), F(v)});
        default:
            return Write("SPHERE:POINT_POINT", index, {F(C), F(C + v)});
        }
    }
    std::string WriteCylinder(int index, tIV B, tIV a) {
        return Write("CYLINDER:POINT_VECTOR_RADIUS", index,
                     {F(B), F(a), {Single(Rng.UniformInt(1, 4)), 0, 0}});
    }
    // The plane through A spanned by u and w (not parallel) in a random one of its four forms; the normal
    // forms use `factor`·(u × w). Returns the object and fills the set.
    std::string WritePlane(int index, tIV A, tIV u, tIV w, int64_t factor, tMeasuredSet& set) {
        const tIV n = factor * ICross(u, w);
        set = {tSetKind::Plane, {}, {}, A, u, w, ICross(u, w), IDot(ICross(u, w), A)};
        switch (Rng.UniformInt(0, 3)) {
        case 0:
            return Write("PLANE:POINT_VECTOR_VECTOR", index, {F(A), F(u), F(w)});
        case 1:
            return Write("PLANE:POINT_POINT_POINT", index, {F(A), F(A + u), F(A + w)});
        case 2:
            set.n = n;
            set.k = IDot(n, A);
            return Write("PLANE:POINT_VECTOR", index, {F(A), F(n)});
        default:
            set.n = n;
            set.k = IDot(n, A);
            set.CoordinateForm = true;
            return Write(
                "PLANE:COORDINATES", index,
                {{Single(n.x), 0, 0}, {Single(n.y), 0, 0}, {Single(n.z), 0, 0}, {Single(set.k), 0, 0}});
        }
    }
    // Two directions that span a plane.
    void RandomSpan(tIV& u, tIV& w) {
        do {
            u = NonZero(3);
            w = NonZero(3);
        } while (IsZero(ICross(u, w)));
    }

    // The construction of the description over the two inputs, made once and recomputed on every call.
    std::string Measure(const std::string& description, const std::string& first, const std::string& second) {
        std::string& name = Constructions[std::make_tuple(description, first, second)];
        if (name.empty())
            name = second.empty() ? Compute(description, {first}) : Compute(description, {first, second});
        else
            Recompute(name);
        return name;
    }

  private:
    std::map<std::string, std::array<std::string, 2>> Pool;
    std::map<std::tuple<std::string, std::string, std::string>, std::string> Constructions;
};
