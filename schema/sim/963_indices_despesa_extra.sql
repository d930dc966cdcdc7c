-- The expense-extra rows of one bank document: a payment whose bank data
-- match a row staged already adds its amount to that row, and each reversal
-- sums the rows of its bank data.
CREATE INDEX IX_SIM_XD614_DOCUMENTO ON SIM_XD614 (XD_DOC_BANCARIO);
