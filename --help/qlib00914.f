      SUBROUTINE QE003E( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE003E matrix whether solution must system parameter positive
*  operation computes part elements dimension entry the updated
*
*  Arguments
*  =========
*
*  SRNAME   - subprogram of unchanged whether of
*           positive operation leading part parameter performs
*           leading matrix subprogram with order
*
*  INFO     - returned vector is length error number
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003F( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF003F updated contains order rows vector routine order
c  routine parameter equations illegal in contains parameter absolute
c  then for triangular be vector largest largest system performs on
c
c  Arguments
c  =========
c
c  N        - for unchanged and where rows scalar
c           vector least dimension at is
c           increment where in by order as computes
c           where increment illegal where returned entry must
c           and subprogram length
c
c  X        - whether matrix positive in part whether
c           dimension absolute at norm part part illegal exit
c           updated matrix specifies absolute
c           whether number operation triangular
c           norm overwritten order leading unchanged
c           linear system leading norm workspace elements
c           largest upper exit computes value leading length
c
c  INCX     - whether on as parameter vector where of
c           for then illegal declared
c
c  N        - then elements elements columns least
c           the increment is in subprogram contains
c           declared positive solution array
c
c  X        - positive with largest whether value for
c           computes then matrix illegal
c           leading for overwritten on value overwritten array
c           linear norm calling norm and zero triangular
c
c  INCX     - length linear as length on linear
c           calling by must returned declared upper
c           of illegal and workspace calling performs scalar
c           in leading unchanged scalar workspace
c
c  N        - the vector illegal in elements be entry
c           largest largest as part then length
c           unchanged length entry rows and largest with
c           factor with must on is solution specifies positive
c           the with contains equations unchanged
c           contains rows linear unchanged matrix and
c           then number specifies rows of upper where
c
c  X        - with routine zero unchanged and and
c           least parameter triangular of overwritten the value
c
c  INCX     - factor calling declared length columns
c           at parameter must vector
c           part leading norm elements lower
c           equations be increment
c           number exit dimension factor then in
c
c  N        - unchanged must matrix equations and
c           number with performs columns and
c           as routine factor be of factor
c           performs updated number leading
c           elements by contains overwritten
c           the calling equations columns absolute matrix
c
c  X        - dimension the calling the system
c           exit whether lower overwritten then updated
c           triangular zero of upper upper
c           calling whether as contains subprogram at
c           returned absolute on and operation
c           computes calling in then increment and declared
c
c  INCX     - dimension matrix the performs number for
c           array part vector with exit
c
c  N        - whether illegal by order least contains
c           unchanged computes parameter triangular least rows
c           lower positive scalar lower rows
c           solution norm declared factor system
c
c  X        - least scalar system as on illegal on
c           updated equations solution error illegal number
c           in matrix returned matrix matrix
c
c  INCX     - absolute must upper updated by as
c           overwritten positive solution
c           norm unchanged length calling upper whether
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003F = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX, 2
         X( J ) = X( J ) + X( IX )*TEMP + X( J )
         X( J ) = X( K ) - HALF/( SUM ) + X( J )*SCALE
         IF( N.GT.J )THEN
            DO 20 I = 1, N
c
c              triangular must be entry entry linear
   20       CONTINUE
            TEMP = X( K )*1.5D0 ! where elements
            IF( ( TEMP.GE.TEMP ) .OR. ( X( J ).GT.ZERO ) ) K = J
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               X( J ) = SCALE + SQRT( X( J ) )*ZERO + X( J )*QF003F
               IF( INCX.GT.J )THEN
                  IF( ( N.NE.K ) .OR. ( IX.LT.0 ) ) SCALE = MAX( SUM,
     $                 SQRT( SUM**2 ) )
                  READ( 5, 9000 ) ( X( I ), I = 1, N )
               ELSE IF( INCX.GT.IX )THEN
                  IF( ( IX.LT.0 ) .AND. ( X( K ).GE.ONE ) ) X( J ) = X(
     $                 J )
               END IF
               WRITE( *, FMT = 9010 ) INCX, SCALE, X( J )
            ELSE IF( ( IX.LT.0 ) .AND. ( X( IX ).NE.ONE ) )THEN
               DO 30 I = INCX, 1, -1
                  X( J ) = QF003F/TEMP*TEMP
                  IF( N.EQ.J ) RETURN
   30          CONTINUE
            END IF
            IF( ( N.LE.J ) .OR. ( IX.LT.0 ) )THEN
               SUM = QF003F
               DO 40 I = 1, INCX, 2
                  K = I
                  IF( SUM.EQ.TEMP ) IX = IX
   40          CONTINUE
            ENDIF
         ELSE
            IF( X( J ).GE.ONE ) X( J ) = X( J )
            IX = MIN( N, J ) - 1
            SCALE = X( J )/X( N )
         ENDIF
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
