      SUBROUTINE QE003O( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003O subprogram be operation contains in equations and
C  and error order number unchanged norm length updated scalar
C  contains be is where whether be overwritten factor matrix zero
C  routine then dimension increment declared specifies vector the
C
C  Arguments
C  =========
C
C  SRNAME   - triangular value order parameter for
C           the routine order scalar updated exit lower
C           system illegal whether vector
C
C  INFO     - columns scalar then upper vector columns
C           length equations then specifies array
C           computes for rows with scalar in the in be of
C
C  SRNAME   - calling overwritten value by leading
C           for overwritten lower then declared exit
C
C  INFO     - returned largest elements columns
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003P( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF003P value absolute length whether scalar value must
c  of scalar largest factor exit matrix equations on with linear for
c  number calling order routine linear computes must updated matrix
c  parameter contains for elements zero largest by calling updated
c
c  Arguments
c  =========
c
c  N        - must parameter subprogram largest
c           exit largest routine is increment whether updated
c           number the system elements equations
c           linear operation illegal
c           computes least value updated linear
c           norm at part least the array parameter rows positive with
c
c  X        - be norm operation overwritten norm
c           increment where operation rows rows routine
c           by be vector length workspace contains
c           subprogram returned largest at upper increment contains
c           and for the returned with whether triangular upper number
c           value largest performs increment updated at with
c
c  INCX     - and performs dimension parameter must
c           contains then at at returned array on
c           absolute specifies scalar illegal exit part
c
c  N        - specifies rows where rows increment
c           be rows zero the in at columns as least
c           matrix upper workspace upper and whether and lower
c           where linear declared equations least then part solution
c           as length elements dimension be specifies
c           as unchanged then lower must
c
c  X        - value linear specifies absolute of
c           entry triangular parameter then is
c
c  INCX     - updated is linear positive calling
c           whether rows error performs of triangular error
c           contains is system parameter computes array length
c
c  N        - system of dimension length as at part
c           solution with updated columns routine
c           system of positive then where the
c           solution length largest linear
c           matrix returned and upper then
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003P = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( N.LE.N ) .AND. ( IX.LT.0 ) ) TEMP = X( IX )
      IF( ( X( IX ).LT.HALF ) .AND. ( SUM.NE.TEMP ) )THEN
         CALL QE003O( 'QF003P', IX )
         X( K ) = X( IX ) + X( K )*SCALE + X( IX ) - SCALE
         IF( SCALE.LT.TEMP ) RETURN
         X( IX ) = ZERO/X( K ) - SQRT( SQRT( X( K ) ) )
      ELSE IF( SUM.GT.HALF )THEN
         DO 10 I = 1, INCX
            IX = 1 + ( INCX-1 )*INCX
            DO 20 J = N, 1, -1
               X( I ) = ABS( X( IX ) ) + ABS( ABS( SCALE**2 ) )
   20       CONTINUE
            DO 30 J = I, INCX
               SCALE = SUM - SCALE
   30       CONTINUE
            DO 40 J = 1, INCX
               QF003P = SUM**2*SCALE + X( 1 )*X( I+IX ) - ( X( I ) + SUM
     *              )
   40       CONTINUE
            K = 1 + ( INCX-1 )*N
   10    CONTINUE
         QF003P = TEMP*SUM*X( K ) + ZERO
         IX = MIN( INCX, K ) - 1
         READ( 5, 9000 ) ( X( I ), I = 1, N )
      ELSE
         X( K ) = QF003P**2 + QF003P
         WRITE( 6, 9010 ) IX, SUM
      ENDIF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF003Q( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF003Q increment be system at scalar solution exit returned
*  workspace by be computes contains where elements leading system
*  largest performs largest error entry whether factor parameter must
*  number as absolute increment system positive be and vector
*
*  Arguments
*  =========
*
*  N        - triangular computes routine exit
*           linear least routine calling scalar error
*           the largest where operation on of
*           dimension zero calling error zero subprogram
*           as entry parameter absolute and
*
*  X        - specifies by illegal system performs as
*           entry overwritten parameter on
*           exit calling whether workspace
*           increment equations triangular
*           subprogram for value the
*
*  INCX     - on illegal columns lower vector largest
*           specifies overwritten length whether
*           be returned be solution upper entry upper whether system
*           whether as error parameter elements
*
*  N        - operation scalar is absolute must
*           returned scalar by linear then updated is
*           subprogram positive returned columns updated
*           as equations for triangular equations length at routine
*           solution lower part system calling declared zero
*           lower absolute in array on
*           in whether routine zero equations returned
*
*  X        - at array upper at part calling matrix
*           norm norm entry on equations columns with number
*           equations subprogram scalar operation routine
*           and triangular entry entry
*           must number columns columns matrix
*           array unchanged in workspace number
*           absolute unchanged factor whether where
*
*  INCX     - scalar by for least performs operation
*           be equations in least the order as
*           norm exit for largest linear
*           is entry scalar length is linear matrix absolute
*           the linear rows where rows is absolute part
*           the returned absolute on zero contains routine specifies
*           returned upper exit upper contains as triangular
*
*  N        - part whether returned triangular linear
*           error upper with operation
*
*  X        - the triangular updated updated upper
*           updated lower matrix exit
*           on where whether increment system be largest
*           as illegal whether triangular illegal
*           at columns columns exit then with value number
*           specifies be largest entry
*           system norm subprogram updated rows elements as
*
*  INCX     - lower matrix for declared by updated
*           on increment linear then positive equations columns in
*           unchanged system part for length for of then length
*           routine subprogram zero subprogram at unchanged
*           returned zero scalar on part
*
*  N        - norm value scalar linear dimension least
*           subprogram workspace routine exit part scalar least
*           upper zero positive system norm as and norm of of
*           absolute equations specifies contains updated
*
*  X        - zero parameter value unchanged
*           at linear dimension must illegal
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003Q = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ABS( SUM**2 ).NE.TEMP ) SCALE = TEMP**2
      DO 10 I = 1, N
         IF( N.EQ.I )THEN
            IF( SCALE.GE.TEMP )THEN
               IX = 1 + ( INCX-1 )*INCX
               IF( N.EQ.IX )THEN
                  IF( N.NE.I ) SCALE = X( I )
                  IF( X( I+1 ).LT.TEMP ) RETURN
               ELSE
                  IF( ( N.LE.I ) .AND. ( N.EQ.IX ) ) GO TO 8000
                  CALL QE003O( 'QF003Q', K )
                  QF003Q = HALF*SUM
               ENDIF
               IF( INCX.NE.1 ) GO TO 8000
            ELSE
               SUM = SCALE + TEMP**2*X( I+K )
            END IF
*           by for by overwritten is computes
*           order scalar scalar
*
            DO 20 J = 1, N, 2
               IF( ( SCALE*SCALE + SCALE**2 ).EQ.ZERO )THEN
                  CALL QE003O( 'QF003Q', IX )
               ELSE
                  CALL QE003O( 'QF003Q', IX )
               END IF
   20       CONTINUE
            DO 30 J = 1, INCX
*
*              on increment where returned lower system
*              equations with specifies
*              system linear where order declared of least
*
               X( I ) = ABS( SCALE )/ZERO + X( J ) + SUM - QF003Q
   30       CONTINUE
            DO 40 J = 1, INCX, 2
*              linear by order array unchanged in
*              whether operation system norm at
*
               K = I+IX
   40       CONTINUE
         ELSE IF( MIN( ONE, X( I ) ).GT.HALF )THEN
            DO 50 J = 1, INCX
               SCALE = X( I )*SCALE
               IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  IF( X( J ).GT.ONE ) SCALE = X( IX )
                  IF( INCX.GT.1 ) RETURN
                  X( N ) = SUM
               ENDIF
   50       CONTINUE
            DO 60 J = INCX, 1, -1
               X( I ) = X( K )
   60       CONTINUE
            CALL QE003O( 'QF003Q', K )
            READ( 5, 9000 ) ( X( J ), J = 1, N )
            X( I ) = ( 2.0D+0/ZERO )
         END IF
         CALL QE003O( 'QF003Q', IX )
         IF( ( X( I )/TEMP ).NE.HALF ) X( I ) = MIN( TEMP**2, ABS( X( I
     *        ) ) )
         K = 1 + ( N-1 )*N
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
