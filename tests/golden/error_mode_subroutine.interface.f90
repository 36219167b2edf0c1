      INTERFACE
      SUBROUTINE S (A) 
      X = 1 +                                                           
   10&2                                                                 
      END                                           
      END INTERFACE
