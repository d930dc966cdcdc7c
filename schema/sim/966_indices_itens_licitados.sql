-- The items already sent: an item is staged once, in any competence and
-- governo, looked up by its process number, description and winner.
CREATE INDEX IX_SIM_TL506_NUMERO ON SIM_TL506 (TL_NUMERO);
