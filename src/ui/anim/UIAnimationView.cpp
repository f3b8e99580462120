/*
 * Runs a pool of coin bursts. SpawnFrom either plays a flying burst again or takes an idle one,
 * sets its place, speed and target, and plays it. Update moves the flying bursts and deactivates
 * those whose particles are gone, which makes them idle again. Arrivals are passed on through the
 * view's own event.
 */
#include "ui/anim/UIAnimationView.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(UIAnimationView);

void UIAnimationView::SpawnFrom(const AnimationSpawn& order) {
    for (const auto& host : _animationPool)
        if (host->ID == order.UnitIndex && host->PooledKilnObject().IsActiveSelf())
            return host->Play();
    Spawn(order).Play();
}

DirectedCurrencyParticleHost& UIAnimationView::Spawn(const AnimationSpawn& order) {
    Host& host = IdleHost();
    SceneObject& burst = host.PooledKilnObject();
    host.ID = order.UnitIndex;
    if (order.UseWorldPosition) {
        burst.SetScreenPosition(order.Position);
        host.AccelerationTime = 10;
        host.MaxSpeed = order.MaxSpeed == 0 ? 180 : order.MaxSpeed;
    } else {
        burst.SetAnchoredPosition(order.Position);
        host.AccelerationTime = 60;
        host.MaxSpeed = 120;
    }
    // The place must be set before this, since the target is the way from the burst to the
    // destination: from 100 to 700 across gives 600.
    host.SetTarget(DestinationOf(order) - burst.ScreenPosition());
    burst.RequireComponent<Canvas>().SetSortingOrder(order.SortingOrder);
    return host;
}

DirectedCurrencyParticleHost& UIAnimationView::IdleHost() {
    for (const auto& host : _animationPool)
        if (!host->PooledKilnObject().IsActiveSelf())
            return *host;

    auto& burst = Templates::Clone(*_goldBlueprint, Object(), {.Name = "CoinBurst"}).RequireComponent<ParticleSystem>();
    // Hosts sit behind pointers, so references to them stay valid when the pool grows during an
    // update.
    Host& host = *_animationPool.emplace_back(std::make_unique<Host>(burst));
    host.ParticleArrived.Add(this, [this](int which) { ParticleArrived.Invoke(which); });
    return host;
}

Vec2 UIAnimationView::DestinationOf(const AnimationSpawn& order) const {
    switch (order.Destination) {
    case CoinAnimationDestinationTypes::Pyramid: return _coinDestinationPyramid->ScreenPosition();
    case CoinAnimationDestinationTypes::Explicit: return order.ExplicitDestination;
    default: return _coinsTransform->ScreenPosition();
    }
}

void UIAnimationView::Update() {
    // By index, because whoever hears of an arrival may order another burst.
    for (size_t i = 0; i < _animationPool.size(); ++i) {
        Host& host = *_animationPool[i];
        if (!host.PooledKilnObject().IsActiveSelf())
            continue;
        host.Update();
        if (host.Dispose())
            host.PooledKilnObject().SetActive(false);
    }
}

// Bursts still in the air are deactivated, or they would count as flying when the view returns.
// The loop runs over a copy, so changes to the list of children cannot disturb it.
void UIAnimationView::OnDisable() {
    for (SceneObject* child : std::vector(Object().Children()))
        if (child->GetComponent<ParticleSystem>())
            child->SetActive(false);
}
