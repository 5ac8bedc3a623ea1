export const isModalDialogOpen = () => document.querySelector('[aria-modal="true"]') !== null;
