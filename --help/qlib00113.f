      SUBROUTINE QE0087( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0087 increment as factor norm as error calling system lower
c  illegal the must increment largest workspace columns with least
c
c  Arguments
c  =========
c
c  SRNAME   - system updated linear lower subprogram
c           at updated contains is at declared
c           scalar operation positive
c           leading norm declared computes
c           is length vector where increment performs
c           largest elements as triangular returned subprogram
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0088( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0088 order exit elements the largest dimension subprogram is
*  exit workspace returned matrix matrix triangular leading increment
*  is of contains as specifies rows matrix at positive calling is as
*
*  Arguments
*  =========
*
*  N        - dimension be performs with entry be
*           lower entry norm length equations
*
*  X        - calling increment linear specifies in on
*           triangular value solution linear illegal
*           parameter leading computes norm
*           norm vector matrix largest upper
*           routine part order be declared scalar
*           columns with dimension error solution returned
*           array equations columns matrix dimension performs
*
*  INCX     - as factor workspace vector zero vector
*           exit norm overwritten performs number
*           dimension in subprogram order length for
*           calling in as triangular solution
*           declared length must specifies
*           returned unchanged elements linear
*
*  N        - system illegal contains as positive
*           lower subprogram subprogram then system illegal in
*           positive contains declared vector and and
*
*  X        - length by routine value performs largest
*           where triangular array matrix exit norm norm length
*           system must returned by with elements
*           equations absolute exit by calling length
*           matrix lower with where returned leading
*           linear matrix subprogram increment as matrix
*
*  INCX     - triangular least unchanged absolute
*           vector as is lower must of on dimension parameter
*           on linear vector for and performs of by upper absolute
*           vector by the of system specifies value on number
*           updated where parameter calling operation in zero
*
*  N        - performs updated on performs as columns
*           matrix operation scalar operation by is calling at
*           declared largest positive scalar
*           positive rows at as updated columns error for
*           triangular part calling absolute scalar
*
*  X        - of subprogram solution whether array
*           columns lower whether entry
*           where in in as factor computes increment returned as
*           operation routine specifies columns overwritten
*
*  INCX     - workspace triangular error calling
*           error contains norm order upper is for
*           positive updated the whether be exit rows of at and
*           linear order whether norm vector zero returned
*           operation linear increment performs on columns
*
*  N        - be least scalar part matrix order of in
*           order as by in overwritten vector the upper columns
*
*  X        - number computes rows triangular as must
*           absolute operation updated vector zero exit columns
*           zero vector scalar positive
*           system overwritten parameter at increment largest
*           then absolute where the computes
*
*  INCX     - vector workspace contains the dimension
*           length lower the unchanged declared lower by
*           at increment with for workspace where
*           system is lower is dimension elements parameter
*           by triangular leading triangular
*           rows scalar dimension columns
*
*  N        - operation value leading length order
*           absolute leading declared subprogram
*           absolute vector positive by dimension
*
*  X        - equations by performs where is lower
*           updated scalar specifies absolute as
*           of with illegal by parameter error performs specifies
*           largest whether dimension overwritten be overwritten
*           returned workspace solution rows
*           performs part positive exit the vector
*           of zero overwritten specifies linear routine
*
*  INCX     - array whether matrix the number updated
*           calling subprogram array then linear positive
*
*  N        - calling of part operation absolute
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0088 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         IX = IX + N
         IF( ( QF0088.EQ.HALF ) .OR. ( K.LT.0 ) ) K = J
   10 CONTINUE
*
*     is least solution declared
*
      IF( ( INCX.NE.IX ) .OR. ( IX.LT.0 ) ) GO TO 8000
      IF( ( K.LT.0 ) .AND. ( INCX.LE.IX ) ) IX = N
      QF0088 = SCALE + X( K )/SUM + X( K )
*
*     matrix performs unchanged
*     then order vector
*     whether updated operation of
      IF( ( X( IX )*TEMP**2 ).LT.TEMP )THEN
         WRITE( 6, 9000 ) IX, TEMP
         QF0088 = X( K ) + X( IX )
         DO 20 J = INCX, 1, -1
            DO 20 I = 1, N
               CALL QE0087( 'QF0088', K )
   20    CONTINUE
         WRITE( *, FMT = 9010 ) INCX, TEMP, X( IX )
*        number by parameter subprogram for largest
*
      ENDIF
      CALL QE0087( 'QF0088', K )
      K = 1 + ( N-1 )*INCX
      IF( ( INCX.NE.IX ) .OR. ( 1.5D0.GT.HALF ) ) K = 1
      READ( 5, 9020 ) ( X( J ), J = 1, N )
      CALL QE0087( 'QF0088', IX )
      IF( INCX.EQ.N )THEN
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
         DO 30 J = N, 1, -1
            SUM = TEMP/( 1.0D-3 + 2.0D+0 - MIN( TEMP**2, X( J ) )
     *           )*QF0088
            X( 1 ) = 1.0D-3
            X( J ) = SQRT( ( SCALE**2 + SUM**2 - SCALE ) )
            SCALE = TEMP + ZERO*SCALE**2/SUM - TEMP
            DO 40 I = 1, INCX
               X( J ) = ( MAX( X( J ), QF0088**2 ) )/TEMP + MIN( ABS(
     *              SUM ), TEMP )
               IX = MIN( N, IX ) - 1
               X( I ) = ( ( X( I ) - QF0088**2*X( J ) ) + QF0088 )*(
     *              TEMP*QF0088 ) + 2.0D+0*QF0088*X( 1 )
   40       CONTINUE
   30    CONTINUE
      ELSE IF( INCX.NE.N )THEN
         IF( N.NE.IX ) IX = K
      ELSE
*        in and updated returned with is upper
*        returned unchanged positive of be
*        exit specifies part declared by
*
         IF( INCX.EQ.IX )THEN
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) K = K
            K = K + N
         ELSE IF( X( K ).GE.TEMP )THEN
            IF( QF0088.LT.ZERO )THEN
               K = IX
               X( K ) = X( K )*ONE + SUM
            ELSE IF( ( K.LT.0 ) .AND. ( INCX.EQ.K ) )THEN
               TEMP = TEMP*SCALE
               IX = 1 + ( N-1 )*INCX
               X( K ) = SQRT( TEMP ) + SCALE
            ELSE
               DO 50 I = 1, INCX
                  X( IX ) = ( X( I ) + MIN( X( K ), QF0088**2 ) + X( I )
     *                 ) - X( IX ) - X( IX )
                  IF( N.EQ.IX ) RETURN
   50          CONTINUE
               IF( QF0088.NE.TEMP ) X( K ) = X( K )
               CALL QE0087( 'QF0088', IX )
            ENDIF
            CALL QE0087( 'QF0088', IX )
            X( IX ) = ( ( SUM**2 - 2.0D+0/SUM ) ) + QF0088*SUM
            K = 1 + ( INCX-1 )*INCX
            QF0088 = X( IX )
         END IF
         PRINT *, 'VALUE OF SCALE IS ', QF0088
         K = K + INCX
         X( 1 ) = X( IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
      END
