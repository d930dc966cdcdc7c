-- The expense-document history holds what the import reads back of the
-- court's files: a note's forms number of 255 characters.
ALTER TABLE SIM_NF602 ALTER NF_NUMERO_FORMULARIOS TYPE VARCHAR(255);
