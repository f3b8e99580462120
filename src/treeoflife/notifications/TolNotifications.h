/*
 * Declares the tree's reminders, which share one base and differ in the event whose time they
 * read. Each CreateNotifications asks for one reminder at most, and the injected services supply
 * the lock state and the time left.
 */
#pragma once

#include "game/engagement/notifications/NotificationLocalCreator.h"

class Library;
class TolCollectorService;
class TolGoldExchangeService;
class TolService;
class TolSpecialDealService;

// The tree's reminders. Like the others beyond those the game binds, each is complete but bound nowhere.

class NotificationAllCarsFree final : public NotificationLocalCreator {
public:
    void CreateNotifications() override;

private:
    Inject<Library> _library;
    Inject<TolService> _tol;
    // Asked only for the number of cars in use; the times come from the tree's service.
    Inject<TolCollectorService> _collectors;
};

class NotificationGoldExchange final : public NotificationLocalCreator {
public:
    void CreateNotifications() override;

private:
    Inject<TolService> _tol;
    Inject<TolGoldExchangeService> _exchange;
};

class NotificationSpecialDealExpiring final : public NotificationLocalCreator {
public:
    void CreateNotifications() override;

private:
    Inject<TolService> _tol;
    Inject<TolSpecialDealService> _deal;
};

class NotificationSpeedupExpiring final : public NotificationLocalCreator {
public:
    void CreateNotifications() override;

private:
    Inject<TolService> _tol;
};

// The empty override satisfies the base and plans no reminder.
class NotificationToLReward final : public NotificationLocalCreator {
public:
    void CreateNotifications() override {}
};

class NotificationTornadoRefresh final : public NotificationLocalCreator {
public:
    void CreateNotifications() override;

private:
    Inject<TolService> _tol;
};
