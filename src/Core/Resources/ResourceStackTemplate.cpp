/*
 * Builds one stack out of two scene objects: one with the sprite, and a child with the text label.
 * The new ResourceStack comes back without definition, amount or cell; ResourceWorld::MakeStack
 * places it and calls Initialise.
 */
#include "Core/Resources/ResourceStackTemplate.h"

#include "Core/Resources/ResourceStack.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"

namespace Tolvaran::Core::Resources {

ResourceStack& ResourceStackTemplate::Instantiate(Engine::Scene& scene, Engine::SceneObject* parent) const {
    Engine::SceneObject& object = scene.CreateObject("Stack", parent);
    auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
    sprite.size = spriteSize;
    sprite.sortingOrder = sortingOrder;

    Engine::SceneObject& labelObject = scene.CreateObject("StackLabel", &object);
    auto& label = labelObject.AddComponent<Engine::TextLabel>();
    label.fontSize = labelFontSize;
    label.color = labelColor;
    label.worldSpace = true;
    label.minPixelsPerUnit = labelMinPixelsPerUnit;

    // The stack keeps pointers to both parts, so they are created first.
    auto& stack = object.AddComponent<ResourceStack>();
    stack.sr = &sprite;
    stack.amountText = &label;
    stack.textLocalOffset = textLocalOffset;
    return stack;
}

}  // namespace Tolvaran::Core::Resources
