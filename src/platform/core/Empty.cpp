// Placeholder translation unit for a library folder that has no code of its own yet.
namespace platform {
void emptyTranslationUnit() {}
}  // namespace platform
