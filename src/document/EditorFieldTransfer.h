#pragma once
// The two directions of an editor's field list. A list names each (editor value, record field) pair
// once; the same list fills the editor and takes its values back, so a field cannot be left out of one.
namespace editor_fields {

/// Copies a record field into its editor value.
struct ToEditor {
  template <class E, class R>
  void operator()(E& editor, const R& record) const {
    editor = record;
  }
};

/// Copies an editor value back into its record field.
struct ToRecord {
  template <class E, class R>
  void operator()(const E& editor, R& record) const {
    record = editor;
  }
};

}  // namespace editor_fields
