#pragma once

#include "loader/SceneLoader.h"

/// Builds the nodes of class T for the scene loader. Each class that a scene file can hold declares one beside it:
///
///     using greyfallow_p3Reader = QORReader<greyfallow_p3>;
template <class T>
class QORReader final : public engine::NodeReader {
public:
    static QORReader* getInstance() {
        if (!instance)
            instance = new QORReader;
        return instance;
    }
    static void purge() { delete std::exchange(instance, nullptr); }

    static std::string name() { return engine::className(typeid(T)) + "Reader"; }

    engine::Node* createNode(const engine::NodeRecord& record) override {
        T* node = engine::create<T>();
        if (!node)
            return nullptr;
        applyProperties(*node, record);
        return node;
    }

    void namePictures(std::string_view scenePath, const engine::NodeRecord& root,
                      std::vector<std::string>& pictures) const override {
        if constexpr (requires { T::namePictures(scenePath, root, pictures); })
            T::namePictures(scenePath, root, pictures);
    }

private:
    static inline QORReader* instance = nullptr;
};

/// Makes the readers known to the scene loader, in this order. Doing it again is harmless.
template <class... Readers>
void registerReaders() {
    (engine::registerReader(Readers::name(), []() -> engine::NodeReader* { return Readers::getInstance(); }), ...);
}
