/*
 * Turns a JSON description of a screen into a tree of nodes with their components, or into one
 * error that names the file and the place in it. A load is one recursive descent: a file is read
 * and parsed, its root object becomes a node, children are built before their parent's components,
 * and an include descends into another file and then lays its own members over that file's root.
 * Problems are thrown as LayoutFailure where they are found, tagged with the innermost open file
 * on the way up and turned into a LayoutResult at the entry point; a half-built tree is freed by
 * the unwinding.
 */
#include "engine/scene/LayoutLoader.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/PointerHandler.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Slider.h"
#include "engine/scene/Text.h"
#include "engine/scene/detail/LayoutFields.h"
#include "engine/storage/AssetDoor.h"
#include "engine/storage/BoundedJson.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using detail::Child;
using detail::ExpectObject;
using detail::Fail;
using detail::Json;
using detail::LayoutFailure;

// Limits that keep a damaged or hostile file from exhausting the stack or memory.
constexpr std::size_t kMaxFileBytes = 8u * 1024u * 1024u;
// The root is depth 0, so depth 64 still passes and 65 fails. The messages in BuildNode spell out
// this limit and the next one, so change them together.
constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxNodes = 20000;

// A node reference inside a component ("content": "viewport/content"), resolved
// once the node's children exist.
struct Reference {
    // Points at a field inside a component of the node being filled. A node holds its components
    // by unique_ptr, so adding another component does not move the field.
    NodeHandle* target;
    // Relative to the node that carries the component.
    std::string path;
    // Where the path stands in the JSON, kept so that a path leading nowhere is blamed on its own
    // member.
    std::string pointer;
};

// Good for one load: the open-file stack, the file list and the node count run across the whole
// include tree and are not reset, and Run moves the file list out at the end.
class Builder {
  public:
    // The stack is still empty here, which is how LoadFile tells the first file from an included
    // one when it cannot be read.
    LayoutResult Load(const std::string& path) {
        return Run([&] { return LoadFile(path, "", 0); });
    }

    LayoutResult LoadText(std::string_view text, const std::string& fileName,
                          const std::string& includeDir) {
        return Run([&] {
            files_.push_back(fileName);
            // The name serves as both path and identity, since the text need not exist on disk.
            // The entry is needed even so: Attribute takes the file name from the top of the
            // stack.
            stack_.push_back({fileName, fileName, ""});
            try {
                auto root = BuildDocument(text, fileName, includeDir, 0);
                stack_.pop_back();
                return root;
            } catch (LayoutFailure& failure) {
                // Has to run before the pop, which removes the entry that Attribute reads.
                Attribute(failure);
                stack_.pop_back();
                throw;
            }
        });
    }

  private:
    struct OpenFile {
        std::string path;
        std::string identity;        // canonical path, for cycle checks
        std::string includePointer;  // where the including file asked for it
    };

    // The one place where exceptions become a result. Both entry points go through it, so their
    // callers get an error value instead of a throw.
    template <class F>
    LayoutResult Run(F&& load) {
        LayoutResult result;
        try {
            // A throw skips this assignment, so a failed load carries an error and no tree.
            result.root = load();
        } catch (LayoutFailure& failure) {
            result.error = std::move(failure.error);
        } catch (const std::exception& unexpected) {
            // Nothing above should throw anything else; never let it escape to the game.
            LayoutError error;
            // LoadFile and LoadText pop the stack only for a LayoutFailure, so after another
            // exception the innermost open file is still on top and can be named.
            error.file = stack_.empty() ? "" : stack_.back().path;
            error.message = std::string("could not be read: ") + unexpected.what();
            result.error = std::move(error);
        }
        // Filled on failure too, with the files reached up to the error, so a caller can watch the
        // broken file and try again.
        result.files = std::move(files_);
        return result;
    }

    // Blames a failure on the file it happened in, once, at the innermost file.
    void Attribute(LayoutFailure& failure) const {
        // The failure passes here again for each open file on its way out. With a.json including
        // b.json including c.json, an error inside c.json gets file "c.json" and an includedFrom
        // that starts with "b.json"; the later calls for b.json and a.json find the file set and
        // change nothing.
        if (!failure.error.file.empty()) return;
        failure.error.file = stack_.back().path;
        if (stack_.size() >= 2) {
            failure.error.includedFrom =
                stack_[stack_.size() - 2].path + " " + stack_.back().includePointer;
        }
    }

    std::unique_ptr<Node> LoadFile(const std::string& path, const std::string& includePointer,
                                   int depth) {
        std::error_code ec;
        // Resolves links and dots, and accepts a path whose last parts do not exist, so two
        // spellings of one file compare equal. If that fails, the path is only tidied as text.
        std::string identity = fs::weakly_canonical(path, ec).string();
        if (ec) identity = fs::path(path).lexically_normal().string();
        // Compares with files still open, not with all files seen, so one row file may be included
        // many times side by side. The depth limit could not replace this check: an include at the
        // root of a file adds no depth, so two such files naming each other would recurse without
        // end. For a.json and b.json the message reads "include cycle: a.json -> b.json ->
        // a.json".
        for (const OpenFile& open : stack_) {
            if (open.identity == identity) {
                std::string chain;
                for (const OpenFile& f : stack_) chain += f.path + " -> ";
                Fail(Child(includePointer, "include"), "include cycle: " + chain + path);
            }
        }
        files_.push_back(path);  // also when unreadable: hot reload waits for it to appear
        std::string text;
        if (const char* problem = ReadFile(path, text)) {
            // This file is not on the stack yet, so the failure is attributed to the including
            // file, at its "include" member. The first file has no includer to blame, so below the
            // failure carries its own path.
            if (!stack_.empty())
                Fail(Child(includePointer, "include"), "\"" + path + "\" " + problem);
            LayoutFailure failure;
            failure.error.file = path;
            failure.error.message = std::string("the file ") + problem;
            throw failure;
        }
        stack_.push_back({path, identity, includePointer});
        try {
            // Passes on this file's own directory, so an include inside it is found relative to it
            // and not to the file the load began with.
            auto root = BuildDocument(text, path, fs::path(path).parent_path().string(), depth);
            stack_.pop_back();
            return root;
        } catch (LayoutFailure& failure) {
            // Before the pop, because afterwards the top of the stack is the including file and
            // the error would name the wrong one.
            Attribute(failure);
            stack_.pop_back();
            throw;
        }
    }

    // Nullptr on success, else what went wrong ("cannot be read").
    static const char* ReadFile(const std::string& path, std::string& out) {
        std::string why;
        std::optional<std::string> text = ReadAsset(path, kMaxFileBytes, &why);
        // Relies on the wording ReadAsset puts into `why`: if that stops beginning with "is
        // larger", an oversized file is reported as unreadable. The "8 MiB" repeats kMaxFileBytes.
        if (!text) return why.starts_with("is larger") ? "is larger than 8 MiB" : "cannot be read";
        out = std::move(*text);
        return nullptr;
    }

    std::unique_ptr<Node> BuildDocument(std::string_view text, const std::string& file,
                                        const std::string& dir, int depth) {
        std::string message;
        std::optional<Json> document = ParseBoundedJson<Json>(text, &message);
        if (!document) {
            // Sets the file itself, which makes Attribute return early, so includedFrom has to be
            // filled in here as well.
            LayoutFailure failure;
            failure.error.file = file;
            failure.error.message = message;
            if (stack_.size() >= 2) {
                failure.error.includedFrom =
                    stack_[stack_.size() - 2].path + " " + stack_.back().includePointer;
            }
            throw failure;
        }
        if (!document->is_object()) Fail("", "expected a node (an object) at the top of the file");
        return BuildNode(*document, "", depth, dir);
    }

    std::unique_ptr<Node> BuildNode(const Json& json, const std::string& pointer, int depth,
                                    const std::string& dir) {
        if (depth > kMaxDepth) Fail(pointer, "nodes nest deeper than 64 levels");
        // Counts over all files of the load, so many small includes share one limit. The count
        // goes up first: node 20000 passes and node 20001 fails.
        if (++nodeCount_ > kMaxNodes) Fail(pointer, "the layout has more than 20000 nodes");
        // Tested before the member list of a plain node, because an include has a list of its own:
        // it takes no "components" or "children", which come from the included file.
        if (json.is_object() && json.contains("include"))
            return BuildInclude(json, pointer, depth, dir);

        ExpectObject(json, pointer, "a node",
                     {"name", "active", "mirror", "rect", "position", "rotation", "scale",
                      "components", "children"});
        auto node = std::make_unique<Node>(ReadName(json, pointer, true));
        ApplyPlacement(*node, json, pointer);

        // Children come before components because a slider's fill and a scroll view's content are
        // looked up below this node as soon as its components are read.
        if (json.contains("children")) {
            const Json& children = json["children"];
            const std::string childrenPointer = Child(pointer, "children");
            if (!children.is_array()) Fail(childrenPointer, "expected an array of nodes");
            for (std::size_t i = 0; i < children.size(); ++i) {
                node->AddChild(BuildNode(children[i], Child(childrenPointer, i), depth + 1, dir));
            }
        }
        if (json.contains("components")) {
            AddComponents(*node, json["components"], Child(pointer, "components"));
        }
        return node;
    }

    // {"include": "rows/seaRow.json", "name": ..., "rect": ...}: the included file's
    // root, with the members given here laid over it.
    std::unique_ptr<Node> BuildInclude(const Json& json, const std::string& pointer, int depth,
                                       const std::string& dir) {
        ExpectObject(
            json, pointer, "an include",
            {"include", "name", "active", "mirror", "rect", "position", "rotation", "scale"});
        const std::string file = detail::ReadString(json["include"], Child(pointer, "include"));
        if (file.empty()) Fail(Child(pointer, "include"), "expected the name of a layout file");
        const std::string path = (fs::path(dir) / file).lexically_normal().string();
        --nodeCount_;  // the included root counts itself
        // The depth is passed on unchanged, since the included root takes the place of this object
        // instead of sitting below it.
        std::unique_ptr<Node> root = LoadFile(path, pointer, depth);
        if (json.contains("name")) root->SetName(ReadName(json, pointer, false));
        // Runs after the file's own placement, so members given beside the include win and the
        // others stay as the file set them.
        ApplyPlacement(*root, json, pointer);
        return root;
    }

    // Plain nodes need a name; an include may leave it out and then keeps the name of the included
    // root.
    static std::string ReadName(const Json& json, const std::string& pointer, bool required) {
        if (!json.contains("name")) {
            if (required) Fail(pointer, "expected a member \"name\" (the node's name)");
            return {};
        }
        const std::string at = Child(pointer, "name");
        std::string name = detail::ReadString(json["name"], at);
        if (name.empty()) Fail(at, "expected a name that is not empty");
        if (name.find('/') != std::string::npos)
            Fail(at, "a name may not contain \"/\" (paths use it)");
        return name;
    }

    static void ApplyPlacement(Node& node, const Json& json, const std::string& pointer) {
        if (json.contains("rect")) {
            const Json& rectJson = json["rect"];
            const std::string at = Child(pointer, "rect");
            ExpectObject(rectJson, at, "a rect",
                         {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"});
            // Starts from the rect the node already has, so an include that gives just
            // "anchoredPosition" moves the included root and keeps its anchors, pivot and size. A
            // new node starts from the RectTransform defaults.
            RectTransform rect = node.HasRect() ? *node.Rect() : RectTransform{};
            auto read = [&](const char* key, Vec2& field) {
                if (rectJson.contains(key)) field = detail::ReadVec2(rectJson[key], Child(at, key));
            };
            read("anchorMin", rect.anchorMin);
            read("anchorMax", rect.anchorMax);
            read("pivot", rect.pivot);
            read("anchoredPosition", rect.anchoredPosition);
            read("sizeDelta", rect.sizeDelta);
            node.SetRect(rect);
        }
        if (json.contains("position")) {
            const std::string at = Child(pointer, "position");
            // Comes after the rect step on purpose: it refuses a position beside a rect in the
            // same object, and also one on an include whose file gave its root a rect.
            if (node.HasRect()) Fail(at, "a node with a rect is placed by rect.anchoredPosition");
            node.SetLocalPosition(detail::ReadVec2(json["position"], at));
        }
        if (json.contains("rotation")) {
            node.SetLocalRotation(detail::ReadNumber(json["rotation"], Child(pointer, "rotation")));
        }
        if (json.contains("scale")) {
            node.SetLocalScale(detail::ReadScale(json["scale"], Child(pointer, "scale")));
        }
        if (json.contains("active")) {
            node.SetActive(detail::ReadBool(json["active"], Child(pointer, "active")));
        }
        if (json.contains("mirror")) {
            // The sense is turned round: "mirror": false makes the node exempt, and true takes an
            // exemption from an included root back.
            node.SetMirrorExempt(!detail::ReadBool(json["mirror"], Child(pointer, "mirror")));
        }
    }

    // Expects the node's children to be in place, since it ends by looking up the paths that its
    // components named.
    void AddComponents(Node& node, const Json& json, const std::string& pointer) {
        ExpectObject(
            json, pointer, "the components",
            {"canvasGroup", "image", "text", "button", "slider", "scrollView", "pointerHandler"});
        // Filled by AddSlider and AddScrollView and worked off below, before this function
        // returns.
        std::vector<Reference> references;
        if (json.contains("canvasGroup"))
            AddCanvasGroup(node, json["canvasGroup"], Child(pointer, "canvasGroup"));
        if (json.contains("image")) AddImage(node, json["image"], Child(pointer, "image"));
        if (json.contains("text")) AddText(node, json["text"], Child(pointer, "text"));
        if (json.contains("button")) AddButton(node, json["button"], Child(pointer, "button"));
        if (json.contains("slider")) {
            AddSlider(node, json["slider"], Child(pointer, "slider"), references);
        }
        if (json.contains("scrollView")) {
            AddScrollView(node, json["scrollView"], Child(pointer, "scrollView"), references);
        }
        if (json.contains("pointerHandler")) {
            AddPointerHandler(node, json["pointerHandler"], Child(pointer, "pointerHandler"));
        }
        for (const Reference& reference : references) {
            // An empty path counts as not found instead of being passed to Find, so "fill": "" is
            // an error; a slider without a fill leaves the member out.
            Node* target = reference.path.empty() ? nullptr : node.Find(reference.path);
            if (!target) {
                Fail(reference.pointer,
                     "no node \"" + reference.path + "\" below \"" + node.Name() + "\"");
            }
            *reference.target = target->Handle();
        }
        // The fill is known only now; bring it to the slider's value.
        if (auto* slider = node.GetComponent<Slider>()) slider->SetValue(slider->Value());
    }

    // Reads member `key` of `json` with `reader` when present.
    template <class Reader, class Field>
    static void Optional(const Json& json, const std::string& pointer, const char* key,
                         Reader reader, Field& field) {
        // A missing member leaves the field alone, so the defaults in the component headers are
        // also the defaults of the layout format. An image without "raycastTarget", for example,
        // keeps true and stops pointers.
        if (json.contains(key)) field = reader(json[key], Child(pointer, key));
    }

    static void AddCanvasGroup(Node& node, const Json& json, const std::string& pointer) {
        ExpectObject(json, pointer, "a canvas group", {"alpha", "interactable", "blocksRaycasts"});
        auto& group = node.AddComponent<CanvasGroup>();
        // Written out instead of using Optional, which calls its reader with two arguments and has
        // no room for the bounds. The other ranged numbers below are read the same way.
        if (json.contains("alpha")) {
            group.alpha = detail::ReadNumberIn(json["alpha"], Child(pointer, "alpha"), 0, 1);
        }
        Optional(json, pointer, "interactable", detail::ReadBool, group.interactable);
        Optional(json, pointer, "blocksRaycasts", detail::ReadBool, group.blocksRaycasts);
    }

    static void AddImage(Node& node, const Json& json, const std::string& pointer) {
        ExpectObject(json, pointer, "an image",
                     {"sprite", "shape", "color", "cornerRadius", "fill", "preserveAspect", "flipX",
                      "mirrorArt", "raycastTarget"});
        auto& image = node.AddComponent<Image>();
        Optional(json, pointer, "sprite", detail::ReadString, image.sprite);
        if (json.contains("shape")) {
            // The position in this list is cast straight to ImageShape, so the list must keep the
            // order of the enum: "roundedRect" is at index 2 and becomes RoundedRect. Reordering
            // either one changes shapes without a compile error.
            image.shape = static_cast<ImageShape>(
                detail::ReadChoice(json["shape"], Child(pointer, "shape"),
                                   {"sprite", "rect", "roundedRect", "circle"}));
        }
        Optional(json, pointer, "color", detail::ReadColor, image.color);
        if (json.contains("cornerRadius")) {
            image.cornerRadius =
                detail::ReadNumberIn(json["cornerRadius"], Child(pointer, "cornerRadius"), 0, 1e6f);
        }
        if (json.contains("fill")) {
            const Json& fill = json["fill"];
            const std::string at = Child(pointer, "fill");
            ExpectObject(fill, at, "a fill", {"method", "amount"});
            if (fill.contains("method")) {
                // Same rule as for the shape: the order must match FillMethod, where "radial360"
                // at index 3 is Radial360.
                image.fillMethod = static_cast<FillMethod>(
                    detail::ReadChoice(fill["method"], Child(at, "method"),
                                       {"none", "horizontal", "vertical", "radial360"}));
            }
            // Read on its own, so {"amount": 0.5} without a method stores 0.5 but leaves
            // fillMethod at None, for which the amount is not used.
            if (fill.contains("amount")) {
                image.fillAmount = detail::ReadNumberIn(fill["amount"], Child(at, "amount"), 0, 1);
            }
        }
        Optional(json, pointer, "preserveAspect", detail::ReadBool, image.preserveAspect);
        Optional(json, pointer, "flipX", detail::ReadBool, image.flipX);
        Optional(json, pointer, "mirrorArt", detail::ReadBool, image.mirrorArt);
        Optional(json, pointer, "raycastTarget", detail::ReadBool, image.raycastTarget);
    }

    static void AddText(Node& node, const Json& json, const std::string& pointer) {
        ExpectObject(json, pointer, "a text",
                     {"text", "fontSize", "color", "align", "verticalAlign", "richText", "wrap",
                      "bold", "bestFit", "minFontSize", "lineSpacing", "outlineWidth",
                      "outlineColor", "raycastTarget", "mirrorArt"});
        auto& text = node.AddComponent<Text>();
        if (json.contains("text"))
            text.SetText(detail::ReadString(json["text"], Child(pointer, "text")));
        if (json.contains("fontSize")) {
            text.fontSize =
                detail::ReadNumberIn(json["fontSize"], Child(pointer, "fontSize"), 1, 1000);
        }
        if (json.contains("minFontSize")) {
            text.minFontSize =
                detail::ReadNumberIn(json["minFontSize"], Child(pointer, "minFontSize"), 1, 1000);
        }
        Optional(json, pointer, "color", detail::ReadColor, text.color);
        if (json.contains("align")) {
            // The list must follow the order of TextAlign, since the index found is cast to it.
            text.align = static_cast<TextAlign>(detail::ReadChoice(
                json["align"], Child(pointer, "align"), {"left", "center", "right"}));
        }
        if (json.contains("verticalAlign")) {
            // Tied in the same way to the order of TextVerticalAlign.
            text.verticalAlign = static_cast<TextVerticalAlign>(
                detail::ReadChoice(json["verticalAlign"], Child(pointer, "verticalAlign"),
                                   {"top", "middle", "bottom"}));
        }
        Optional(json, pointer, "richText", detail::ReadBool, text.richText);
        Optional(json, pointer, "wrap", detail::ReadBool, text.wrap);
        Optional(json, pointer, "bold", detail::ReadBool, text.bold);
        Optional(json, pointer, "bestFit", detail::ReadBool, text.bestFit);
        if (json.contains("lineSpacing")) {
            // The lower bound is above zero, so lines cannot all be asked to sit on one another.
            text.lineSpacing =
                detail::ReadNumberIn(json["lineSpacing"], Child(pointer, "lineSpacing"), 0.1f, 10);
        }
        if (json.contains("outlineWidth")) {
            text.outlineWidth =
                detail::ReadNumberIn(json["outlineWidth"], Child(pointer, "outlineWidth"), 0, 100);
        }
        Optional(json, pointer, "outlineColor", detail::ReadColor, text.outlineColor);
        Optional(json, pointer, "raycastTarget", detail::ReadBool, text.raycastTarget);
        Optional(json, pointer, "mirrorArt", detail::ReadBool, text.mirrorArt);
    }

    static void AddButton(Node& node, const Json& json, const std::string& pointer) {
        ExpectObject(json, pointer, "a button", {"operation", "interactable", "pressedScale"});
        // An operation is required because the code that owns it, scripts and tests find the
        // button by that name.
        if (!json.contains("operation")) {
            Fail(pointer, "expected a member \"operation\" (the operation the button runs)");
        }
        const std::string at = Child(pointer, "operation");
        std::string operation = detail::ReadString(json["operation"], at);
        if (operation.empty()) Fail(at, "expected an operation name that is not empty");
        auto& button = node.AddComponent<Button>();
        // Until SetHandler is called, HasHandler and Click return false. SetHandler keeps the name
        // stored here, while another Bind would replace it.
        button.Bind(std::move(operation), nullptr);  // the owning code binds the handler
        Optional(json, pointer, "interactable", detail::ReadBool, button.interactable);
        if (json.contains("pressedScale")) {
            button.pressedScale =
                detail::ReadNumberIn(json["pressedScale"], Child(pointer, "pressedScale"), 0, 2);
        }
    }

    static void AddSlider(Node& node, const Json& json, const std::string& pointer,
                          std::vector<Reference>& references) {
        ExpectObject(json, pointer, "a slider", {"min", "max", "value", "fill"});
        auto& slider = node.AddComponent<Slider>();
        // Both limits are read before the value, which is checked against them.
        Optional(json, pointer, "min", detail::ReadNumber, slider.minValue);
        Optional(json, pointer, "max", detail::ReadNumber, slider.maxValue);
        // Equal limits are accepted. The check also catches one given limit that crosses the
        // default of the other: with just "min" in the file the error points at "min", otherwise
        // at "max".
        if (slider.maxValue < slider.minValue) {
            Fail(Child(pointer, json.contains("max") ? "max" : "min"),
                 "expected max to be at least min");
        }
        if (json.contains("value")) {
            slider.SetValue(detail::ReadNumberIn(json["value"], Child(pointer, "value"),
                                                 slider.minValue, slider.maxValue));
        }
        if (json.contains("fill")) {
            // Only noted here; AddComponents finds the node and then sets the value once more so
            // that the fill matches it.
            references.push_back({&slider.fill,
                                  detail::ReadString(json["fill"], Child(pointer, "fill")),
                                  Child(pointer, "fill")});
        }
    }

    static void AddScrollView(Node& node, const Json& json, const std::string& pointer,
                              std::vector<Reference>& references) {
        ExpectObject(
            json, pointer, "a scroll view",
            {"content", "viewport", "horizontal", "vertical", "inertia", "decelerationRate"});
        // This catches a missing member; an empty or wrong path is caught later, when the
        // references are resolved.
        if (!json.contains("content")) {
            Fail(pointer, "expected a member \"content\" (the path of the node that scrolls)");
        }
        auto& scroll = node.AddComponent<ScrollView>();
        references.push_back({&scroll.content,
                              detail::ReadString(json["content"], Child(pointer, "content")),
                              Child(pointer, "content")});
        // May be left out; the viewport handle then stays as the component made it.
        if (json.contains("viewport")) {
            references.push_back({&scroll.viewport,
                                  detail::ReadString(json["viewport"], Child(pointer, "viewport")),
                                  Child(pointer, "viewport")});
        }
        Optional(json, pointer, "horizontal", detail::ReadBool, scroll.horizontal);
        Optional(json, pointer, "vertical", detail::ReadBool, scroll.vertical);
        Optional(json, pointer, "inertia", detail::ReadBool, scroll.inertia);
        if (json.contains("decelerationRate")) {
            scroll.decelerationRate = detail::ReadNumberIn(
                json["decelerationRate"], Child(pointer, "decelerationRate"), 0, 1);
        }
    }

    static void AddPointerHandler(Node& node, const Json& json, const std::string& pointer) {
        ExpectObject(json, pointer, "a pointer handler", {"hitArea", "raycastTarget"});
        auto& handler = node.AddComponent<PointerHandler>();
        // What lets a node without a rect take pointers: the hit test uses this area when there is
        // no rect transform.
        Optional(json, pointer, "hitArea", detail::ReadRect, handler.hitArea);
        Optional(json, pointer, "raycastTarget", detail::ReadBool, handler.raycastTarget);
    }

    // Files being read right now, outermost first; the last entry is the one errors are blamed on.
    std::vector<OpenFile> stack_;
    // Files in the order they were asked for; one included twice is listed twice.
    std::vector<std::string> files_;
    std::size_t nodeCount_ = 0;
};

}  // namespace

// Empty parts are left out with their punctuation. File "a.json", pointer "p", message "m" and
// includedFrom "b.json q" give "a.json: p: m (included from b.json q)"; with the message alone it
// is "layout: m".
std::string LayoutError::ToString() const {
    std::string line = file.empty() ? std::string("layout") : file;
    line += ": ";
    if (!pointer.empty()) line += pointer + ": ";
    line += message;
    if (!includedFrom.empty()) line += " (included from " + includedFrom + ")";
    return line;
}

LayoutResult LoadLayoutFile(const std::string& path) {
    // A new Builder per call, so no count, stack or file list carries over from an earlier load.
    return Builder().Load(path);
}

LayoutResult LoadLayoutText(std::string_view json, const std::string& fileName,
                            std::optional<std::string> includeDir) {
    // No includeDir means the directory of fileName: "ui/shop.json" looks for includes in "ui". A
    // bare name, like an includeDir given as an empty string, leaves include paths relative to the
    // working directory.
    const std::string dir = includeDir ? *includeDir : fs::path(fileName).parent_path().string();
    return Builder().LoadText(json, fileName, dir);
}

std::vector<std::string> FindMissingPaths(const Node& root, const std::vector<std::string>& paths) {
    std::vector<std::string> missing;
    for (const std::string& path : paths) {
        // Keeps the order of `paths`, and a missing path listed twice is reported twice. An empty
        // result means that all were found.
        if (!root.Find(path)) missing.push_back(path);
    }
    return missing;
}

}  // namespace engine
