      INTERFACE
      SUBROUTINE T (B) 
      REAL B 
      END SUBROUTINE T                              
      END INTERFACE
