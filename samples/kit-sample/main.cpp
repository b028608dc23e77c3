// The smallest wiring of the kit: a container that is initialised at the start and shut down at the end.

#include "common/sample_program.h"
#include "content/theme/surfaces.h"
#include "kit/systems/systems.h"

namespace Vorne::Samples {

// Where a game would keep the settings of its services.
struct MainSettingsAsset {};

class Main final : public Component {
 public:
  std::shared_ptr<const MainSettingsAsset> mainSettings;

 private:
  void Awake() override {
    systems_ = std::make_shared<Roz::Systems>("MainSystem", std::make_shared<Roz::EngineLogger>());
    // A game registers its services here, with systems_->Add().
  }
  void Start() override { systems_->InitializeAsync(); }
  void OnApplicationQuit() override { systems_->ShutdownAsync(); }

  std::shared_ptr<Roz::Systems> systems_;
};

void BuildScene(SceneObject& root) {
  root.Add<Main>().mainSettings = std::make_shared<MainSettingsAsset>();
  Client::AddRibbon(Client::AddBackdrop(root), Place::Center({800, 150}), "Kit sample");
}

}  // namespace Vorne::Samples

int main(int argc, char** argv) {
  Vorne::Samples::SampleProgram program("kit-sample", "the smallest wiring of the game kit");
  return program.Run(argc, argv, Vorne::Samples::BuildScene);
}
