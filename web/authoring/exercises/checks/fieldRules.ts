/** The required fields of a question. The fields and the check before saving share the messages. */
export const fieldRules = {
  question: { required: "Question is required" },
  score: { required: "Score is required" },
  option: { required: "Option is required" },
  answer: { required: "Answer is required" },
  probeType: { required: "Probe type is required" },
  typingStep: { required: "Step is required" },
  keyStep: { required: "Key is required" },
  instructionStep: { required: "Instruction is required" },
  followUpQuestion: { required: "Follow-up question is required" },
  followUpAnswer: { required: "Expected answer is required" },
};
