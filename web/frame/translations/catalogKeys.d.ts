import "i18next";
import type common from "@/assets/locales/en/common.json";
import type course from "@/assets/locales/en/course.json";
import type dashboard from "@/assets/locales/en/dashboard.json";
import type exercise from "@/assets/locales/en/exercise.json";
import type login from "@/assets/locales/en/login.json";
import type module from "@/assets/locales/en/module.json";
import type profile from "@/assets/locales/en/profile.json";
import type register from "@/assets/locales/en/register.json";

/** The English catalog defines the keys, so a wrong one fails the type check. */
declare module "i18next" {
  interface CustomTypeOptions {
    defaultNS: "common";
    resources: {
      common: typeof common;
      course: typeof course;
      dashboard: typeof dashboard;
      exercise: typeof exercise;
      login: typeof login;
      module: typeof module;
      profile: typeof profile;
      register: typeof register;
    };
  }
}
