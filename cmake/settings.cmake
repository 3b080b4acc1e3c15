# The settings of the build. They reach the game as a Settings (src/online/settings.hpp).

set(STAPELWERK_BRAND_PAGE "https://example.com/wendel/page" CACHE STRING
    "What the home screen's web button opens")
set(STAPELWERK_TWEET_ADDRESS "https://example.com/share" CACHE STRING
    "The page that posts a short message, given as the parameter 'text'")
set(STAPELWERK_SHORT_LINK "https://example.com/w" CACHE STRING "The link in the short message")
set(STAPELWERK_PROMOTION_LINK "https://example.com/wendel" CACHE STRING "The link in the e-mail")
set(STAPELWERK_MAIL_RECIPIENTS "friend@example.com,family@example.com" CACHE STRING
    "The e-mail's placeholder recipients, joined by commas")

# Online scores are off unless all five addresses are set.
set(STAPELWERK_APPLICATION_ID "" CACHE STRING "The game's client_id at the social network")
set(STAPELWERK_LOGIN_ADDRESS "" CACHE STRING "The social network's device authorization endpoint")
set(STAPELWERK_TOKEN_ADDRESS "" CACHE STRING "The social network's token endpoint")
set(STAPELWERK_GRAPH_ADDRESS "" CACHE STRING "The social network's graph, ending in a slash")
set(STAPELWERK_UPLOAD_ADDRESS "" CACHE STRING "Where the score server takes a player's total")
set(STAPELWERK_SCORES_ADDRESS "" CACHE STRING "Where the score server tells friends' totals")
