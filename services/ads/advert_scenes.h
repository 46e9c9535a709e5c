#pragma once

namespace engine {
class Scene;
}

// The advert wrapper's two small scenes: "NoVideoPanel" (the panel saying no video is available)
// and "Loader" (the canvas "LoaderCanvas" shown while an advert is awaited). Texts come from
// content/services/AdvertPanels.xml.
void BuildNoVideoPanelScene(engine::Scene& scene);
void BuildLoaderScene(engine::Scene& scene);
