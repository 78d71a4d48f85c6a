#pragma once
/// The services' part of start-up, in this order: the settings, the server-time request,
/// analytics, then advertising. With `withOutSDK` (or with no Android platform running)
/// the host is never asked, the SDK never started, and ads and analytics run in their
/// test modes. Called once by the start-up component.
class UrlController;

struct ServicesStartup {
  /// `urlController` may be null (no server-time request).
  static void Run(bool withOutSDK, UrlController* urlController);
};
