/** An action is carried out in another program, so there is nothing to fill in here. */
export function SystemActionExerciseTemplate() {
  return <div />;
}
