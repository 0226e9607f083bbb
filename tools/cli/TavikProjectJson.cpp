// JSON output of a project: scene settings, camera and every object with its stored and derived fields.
#include "TavikProjectJson.h"

#include "TavikCategories.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

// NaN is tested first because every comparison with NaN is false; "%.9g" gives 9 significant
// digits, e.g. 0.1f prints as 0.100000001.
std::string JsonNumber(Single value) {
    if (std::isnan(value)) return "\"NaN\"";
    if (std::isinf(value)) return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

// Bytes at or above 0x80 are copied unchanged, so multi-byte UTF-8 sequences pass through intact;
// only the quote, the backslash and bytes below 0x20 are escaped.
std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // The unsigned copy makes bytes 0x80 to 0xFF compare as 128 to 255 instead of negative, so
        // they never fall into the control-character branch.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
                out += buffer;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

namespace {

const char* JsonBool(bool value) {
    return value ? "true" : "false";
}

// Each value goes through JsonNumber; an empty list gives [].
std::string Array(std::initializer_list<Single> values) {
    std::string out = "[";
    bool first = true;
    for (Single v : values) {
        if (!first) out += ", ";
        out += JsonNumber(v);
        first = false;
    }
    return out + "]";
}

std::string Array(const tVector3f& v) {
    return Array({v.x, v.y, v.z});
}
std::string Array(const tVector4f& v) {
    return Array({v.r, v.g, v.b, v.a});
}

// lightRange, lineLength, planeWidth, anaglyphGlasses and axesDescription are streamed with the
// plain operator<< rather than JsonNumber, so they get neither the 9-digit format nor the NaN
// strings.
void WriteScene(std::ostream& out, const tScene& s) {
    out << "  \"scene\": {\"background\": " << Array(s.GetBackgroundColor())
        << ", \"ambient\": " << Array(s.GetAmbientLight()) << ", \"diffuse\": " << Array(s.GetDiffuseLight())
        << ", \"specular\": " << Array(s.GetSpecularLight()) << ", \"lightRange\": " << s.GetLightRange()
        << ", \"attenuation\": " << Array(s.GetLightAttenuation())
        << ", \"pointWidth\": " << JsonNumber(s.PointWidth) << ", \"lineLength\": " << s.LineLength
        << ", \"planeWidth\": " << s.PlaneWidth << ", \"anaglyphMode\": " << JsonBool(s.AnaglyphMode)
        << ", \"anaglyphGlasses\": " << s.AnaglyphGlasses
        << ", \"anaglyphEyeDistance\": " << JsonNumber(s.AnaglyphEyeDistance)
        << ", \"axesDescription\": " << s.AxesDescription << "},\n";
}

// viewAngle is likewise streamed directly, unlike the two position arrays.
void WriteCamera(std::ostream& out, const tCamera& c) {
    out << "  \"camera\": {\"position\": " << Array(c.GetPosition())
        << ", \"look\": " << Array(c.GetLookPosition()) << ", \"viewAngle\": " << c.ViewAngle << "},\n";
}

// Writes no indentation or newline of its own; WriteObject places it after "material".
void WriteMaterial(std::ostream& out, const tMaterial& m) {
    out << "{\"ambient\": " << Array({m.ambientR, m.ambientG, m.ambientB, m.ambientA})
        << ", \"diffuse\": " << Array({m.diffuseR, m.diffuseG, m.diffuseB, m.diffuseA})
        << ", \"specular\": " << Array({m.specularR, m.specularG, m.specularB, m.specularA})
        << ", \"power\": " << JsonNumber(m.specPower) << ", \"solid\": " << JsonBool(m.solid) << "}";
}

// Slots and bounds are separate arrays in index order, each bound written as [Min, Max]; "valid"
// is computed by IsValidObject at write time.
void WriteObject(std::ostream& out, const tObjectData& o) {
    out << "    {\"name\": " << JsonString(o.Name) << ", \"category\": " << JsonString(o.Category)
        << ", \"shortCategory\": " << JsonString(o.ShortCategory)
        << ", \"description\": " << JsonString(o.ConstructionDescription) << ",\n     \"involved\": [";
    for (size_t i = 0; i < o.InvolvedObjectNames.size(); ++i)
        out << (i ? ", " : "") << JsonString(o.InvolvedObjectNames[i]);
    out << "],\n     \"slots\": [";
    for (size_t i = 0; i < o.Vectors.size(); ++i) out << (i ? ", " : "") << Array(o.Vectors[i]);
    out << "],\n     \"bounds\": [";
    for (size_t i = 0; i < o.VectorValueBounds.size(); ++i)
        out << (i ? ", " : "") << Array({o.VectorValueBounds[i].Min, o.VectorValueBounds[i].Max});
    out << "],\n     \"material\": ";
    WriteMaterial(out, o.Material);
    out << ",\n     \"textureAllowed\": " << JsonBool(o.Texture.TextureAllowed)
        << ", \"texture\": " << JsonString(o.Texture.TextureName) << ", \"visible\": " << JsonBool(o.visible)
        << ", \"editable\": " << JsonBool(o.editable) << ", \"special\": " << JsonString(o.SpecialDescription)
        << ", \"valid\": " << JsonBool(IsValidObject(o)) << "}";
}

} // namespace

// Objects keep the store's order; with no objects the array closes on the same line as "objects":
// [].
void WriteProjectJson(std::ostream& out, const std::string& Version, const tProjectSession& Session) {
    out << "{\n  \"version\": " << JsonString(Version) << ",\n";
    WriteScene(out, Session.Scene);
    WriteCamera(out, Session.Camera);
    out << "  \"objects\": [";
    const auto& objects = Session.Objects.GetObjects();
    for (size_t i = 0; i < objects.size(); ++i) {
        out << (i ? ",\n" : "\n");
        WriteObject(out, objects[i]);
    }
    out << (objects.empty() ? "]\n" : "\n  ]\n") << "}\n";
}
