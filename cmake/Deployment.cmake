# Deployment settings. They reach the code through the generated header "framework/core/knDeployment.h".

set(BROX_FACEBOOK_URL "https://example.com/facebook" CACHE STRING "The maker's Facebook page")
set(BROX_TWITTER_URL "https://example.com/twitter" CACHE STRING "The maker's Twitter page")
set(BROX_INSTAGRAM_URL "https://example.com/instagram" CACHE STRING "The maker's Instagram page")
set(BROX_DISCORD_URL "https://example.com/discord" CACHE STRING "The maker's Discord server")
set(BROX_WEB_URL "https://example.com/" CACHE STRING "The maker's web site")
set(BROX_PRIVACY_POLICY_URL "https://example.com/privacy" CACHE STRING "The privacy policy")
set(BROX_TERMS_OF_USE_URL "https://example.com/terms" CACHE STRING "The terms of use")
set(BROX_SHARE_BASE_URL "https://example.com/share/" CACHE STRING "The share page, ending with a slash")
set(BROX_MAIL_DOMAIN "example.com" CACHE STRING "The domain of the support address")

set(BROX_PUBLISHER "Kanvor Games" CACHE STRING "The publisher's name in the store")
set(BROX_PACKAGE_ID "" CACHE STRING "The application's package id in the store")
set(BROX_LEADERBOARD_ID "" CACHE STRING "The id of the leaderboard of completed levels")
set(BROX_GAME_CODES "gzk,ex1,ex2,ex3,ex4,ex5,ex6,ex7,ex8" CACHE STRING
    "The short codes of all the games of the maker, separated by commas")

set(BROX_ANALYTICS_GAME_KEY "" CACHE STRING "The analytics game key, 32 hexadecimal digits")
set(BROX_ANALYTICS_SECRET_KEY "" CACHE STRING "The analytics secret key, 40 hexadecimal digits")

set(BROX_CONFIG_ENDPOINT "" CACHE STRING "Scheme and host of the remote configuration, with no final slash")

set(BROX_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
configure_file("${PROJECT_SOURCE_DIR}/framework/core/knDeployment.h.in"
    "${BROX_GENERATED_DIR}/framework/core/knDeployment.h" @ONLY)
