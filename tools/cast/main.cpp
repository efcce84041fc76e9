// Draws every creature with the game's renderer.
// Usage: cast <content folder> <picture.png> [<clip> <share of its length>]

#include "engine/EngineTypes.h"
#include "engine/Prelude.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"

namespace {

using namespace Engine;

constexpr int WIDTH = 1200;
constexpr int HEIGHT = 1600;
constexpr float ROW_WIDTH = 8.2f;

/// The models of a folder whose names do, or do not, start with "boss_".
std::vector<Ref<Model>> LoadModels(const std::string& folder, bool bosses) {
    // The sort at the end makes the line-up independent of the order in which the directory is
    // walked, which the standard library leaves open.
    std::vector<Ref<Model>> models;
    for (const auto& file : std::filesystem::directory_iterator(Application::Current().ContentFolder() / folder)) {
        const std::string name = file.path().stem();
        // Comparing the two flags serves both cases: `bosses` keeps the names with the prefix, and
        // its absence keeps the rest.
        if (name.starts_with("boss_") == bosses)
            models.push_back(Resources::Load<Model>(fmt::format("{}/{}", folder, name)));
    }
    std::ranges::sort(models, {}, [](const Ref<Model>& model) { return model->Name(); });
    return models;
}

/// Stands the models in rows from `front` backwards, and returns where the next row would go.
float LineUp(const std::vector<Ref<Model>>& models, std::size_t columns, float rowDepth, float front,
             const MeshRenderer::Poser& poser) {
    // The last row may be short: 13 models in 6 columns make rows of 6, 6 and 1, and `front` moves
    // on by three row depths. Without models it comes back unchanged.
    for (std::size_t first = 0; first < models.size(); first += columns, front += rowDepth) {
        const std::size_t count = std::min(columns, models.size() - first);
        for (std::size_t i = 0; i < count; ++i) {
            // Centres the row on zero: six creatures stand at -2.5 to 2.5, and a single one at 0.
            // The spacing below divides by `columns` rather than `count`, so a short row isn't
            // stretched.
            const float column = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
            SceneObject& creature = SceneObject::Create(models[first + i]->Name());
            creature.GetTransform().SetPosition(
                {column * ROW_WIDTH / static_cast<float>(columns), 0, front + rowDepth / 2});
            creature.GetTransform().SetLocalEulerAngles({0, 208, 0});
            auto& renderer = creature.AddComponent<MeshRenderer>();
            renderer.SetModel(models[first + i]);
            renderer.SetPoser(poser);
        }
    }
    return front;
}

void SetStage(float depth) {
    constexpr float reach = 40;
    auto& lawn = SceneObject::Create("Lawn").AddComponent<MeshRenderer>();
    // The two triangles share the edge from 1 to 2 and wind the same way, so both face up.
    lawn.SetMesh(Resources::Create<Mesh>(
        std::vector<Vec3>{{-reach, 0, -reach}, {-reach, 0, reach}, {reach, 0, -reach}, {reach, 0, reach}},
        std::vector<int>{0, 1, 2, 2, 1, 3}));
    lawn.GetMaterial().SetColor(*Color::Parse("#9CD070"));

    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    // The camera's offset grows with the depth of the line-up. A depth of 10 puts the target at z
    // 4.6 and the camera 18.9 above and 23.4 in front of it.
    const Vec3 middle(0, 0.4f, depth * 0.46f);
    camera.SetFieldOfView(14);
    camera.GetTransform().SetPosition(middle + Vec3(0, 2.1f, -2.6f) * depth * 0.9f);
    camera.GetTransform().LookAt(middle);
}

void DrawCast(const std::vector<std::string>& arguments) {
    // The application has to exist first, because LoadModels asks the current one for its content
    // folder.
    Application application({.contentFolder = arguments[0]});
    RegisterEngineTypes();
    Window::Open({.width = WIDTH, .height = HEIGHT, .isOffscreen = true});

    const std::string clipName = arguments.size() > 2 ? arguments[2] : "Idle";
    const float share = arguments.size() > 2 ? std::stof(arguments[3]) : 0;
    // The first clip whose name starts with `clipName` wins, and a model without one keeps the
    // pose it was handed. The lambda refers to locals of this function, so the picture must be
    // taken before it returns.
    const MeshRenderer::Poser poser(&application, [&](const Model& model, std::vector<NodePose>& pose) {
        const auto clip =
            std::ranges::find_if(model.Clips(), [&](auto& each) { return each.name.starts_with(clipName); });
        if (clip != model.Clips().end()) clip->Sample(share * clip->length, pose);
    });

    // Each call starts where the last one ended, so the order of the calls is the order from front
    // to back.
    float depth = LineUp(LoadModels("models/ants", false), 6, 1.9f, 0, poser);
    depth = LineUp(LoadModels("models/enemies", false), 5, 2.0f, depth, poser);
    depth = LineUp(LoadModels("models/enemies", true), 3, 3.9f, depth, poser);
    SetStage(depth);
    Graphics::Get().SaveScreenshot(arguments[1]);
}

}  // namespace

int main(int count, char** values) {
    // The count includes the program's name. Only two or four arguments get through, which is why
    // DrawCast may read the fourth once it has seen more than two.
    if (count != 3 && count != 5) {
        Log::Error("Usage: cast <content folder> <picture.png> [<clip> <share of its length>]");
        return 2;
    }
    Log::Guard([&] { DrawCast({values + 1, values + count}); });
    return Log::ErrorCount() == 0 ? 0 : 1;
}
