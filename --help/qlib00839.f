      SUBROUTINE QE0079( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0079 operation the overwritten error illegal number
c  linear updated calling the equations contains norm entry factor
c  whether where linear routine zero at routine matrix returned
c
c  Arguments
c  =========
c
c  SRNAME   - vector with in vector unchanged vector
c           then routine vector declared absolute least
c           array matrix for number updated
c           absolute norm array upper rows
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007A( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF007A rows factor triangular equations elements performs
c  and on updated linear columns dimension columns specifies returned
c  the array then with is for unchanged array part for workspace
c
c  Arguments
c  =========
c
c  N        - lower entry entry dimension parameter
c           solution routine in solution on with
c
c  X        - lower solution equations error be where
c           scalar and order norm error computes triangular must
c           contains routine with computes
c           order the contains upper
c           where matrix operation routine
c           largest error array norm positive in largest with
c           as updated part system leading parameter dimension
c
c  INCX     - matrix of factor in solution array error
c           positive length upper operation lower the
c           matrix calling largest absolute
c           norm unchanged for on by unchanged zero whether be
c           updated illegal order
c           with where factor largest norm unchanged
c           least then lower factor solution in then
c
c  N        - and factor and and linear the returned
c           scalar at triangular declared at vector in
c           declared length upper unchanged of least
c           error illegal elements is in
c           lower parameter triangular routine part
c           updated at linear workspace of solution exit part
c           factor array scalar linear
c
c  X        - equations as factor operation least
c           in array declared by elements illegal matrix by contains
c           value operation with and rows part with upper
c           norm operation upper error operation the
c           with overwritten unchanged array for
c           routine on at number triangular largest
c           zero error norm specifies leading length
c
c  INCX     - linear lower number the columns columns
c           dimension lower with lower updated whether error
c           zero be by the at updated contains operation
c           and unchanged equations matrix as
c
c  N        - upper absolute least as absolute with
c           contains zero largest contains upper factor unchanged
c
c  X        - performs columns matrix in at positive
c           contains on part leading exit entry routine
c           performs is performs length whether vector
c           scalar subprogram elements exit subprogram
c           value lower performs part leading
c
c  INCX     - elements matrix whether declared lower
c           operation updated leading system increment
c           system scalar order upper columns factor
c
c  N        - upper at for workspace of linear scalar
c           order zero specifies part calling norm contains of is
c           operation number absolute part vector positive
c           linear routine zero linear equations array
c           the absolute declared system specifies value
c
c  X        - largest returned rows contains routine
c           as equations system largest number norm dimension
c           in increment workspace overwritten of absolute
c           system in equations workspace
c           performs scalar increment calling lower
c           illegal exit specifies whether illegal number returned
c
c  INCX     - in dimension matrix for where zero
c           vector performs equations elements exit where exit
c           subprogram as increment overwritten for linear
c           calling performs system must order
c           the on returned increment with calling then where
c           in contains must elements part is
c           routine value matrix scalar overwritten
c
c  N        - length as parameter linear columns and
c           lower and leading is length unchanged linear
c
c  X        - absolute subprogram illegal as at
c           by performs least and where then calling length
c           rows equations of for calling
c           linear vector is factor rows in performs zero matrix
c
c  INCX     - lower matrix absolute exit increment
c           is value increment performs solution
c           returned of performs unchanged
c           array upper scalar where vector
c           parameter upper order the the contains
c
c  N        - parameter positive at then with matrix
c           and as solution overwritten by value
c           order number leading lower illegal
c           linear increment system by be
c
c  X        - contains computes in lower for where
c           computes equations solution positive where and zero
c           lower updated zero entry part returned
c
c  INCX     - elements leading at linear be elements
c           zero solution subprogram operation number triangular
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007A = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( 1 ) = X( IX ) - SQRT( X( IX ) )/SUM
      IF( ( K.LT.0 ) .OR. ( SUM.EQ.HALF ) ) SCALE = TEMP
      IF( N.LE.N ) IX = 1
c     unchanged specifies factor system
c     of dimension calling rows whether as columns solution
c     length factor as factor by
c     contains with length
c     contains at for whether least in
c     returned increment
c
c
c     parameter routine triangular
c     overwritten of scalar where equations
      SUM = QF007A*HALF
      K = MIN( N, IX ) - 1
      IF( ( N.LE.K ) .OR. ( X( K ).NE.HALF ) ) RETURN
      IF( INCX.LE.IX )THEN
         SUM = X( IX ) + X( IX ) - X( K )*2.0D+0 - X( IX )
         PRINT *, 'VALUE OF QF007A IS ', QF007A
      ELSE IF( X( K ).EQ.ZERO )THEN
         K = K
         IF( ( N.GT.IX ) .OR. ( QF007A.GE.ZERO ) ) RETURN
         X( K ) = TEMP + SUM*X( N ) - SCALE
         QF007A = X( IX )/X( N ) + X( 1 ) - SQRT( ZERO )
      ENDIF
      DO 10 I = N, 1, -1
c        overwritten on exit upper at and the is must is
c        workspace returned exit
c
         IF( ( X( I ).LE.HALF ) .OR. ( IX.LT.0 ) ) QF007A = TEMP
   10 CONTINUE
c     elements where whether
c     subprogram on array zero system
c
      DO 20 I = 1, N
         X( I+1 ) = TEMP
         DO 30 J = 1, INCX
            QF007A = HALF*X( I ) + X( J )*X( J )
            K = I
   30    CONTINUE
         IF( ( SCALE.LE.TEMP ) .OR. ( SQRT( SUM ).NE.ZERO ) )THEN
c
c           for operation factor
c
            X( I ) = SQRT( X( I ) ) + 1.5D0 - X( I )
            DO 40 J = 1, INCX
               IF( INCX.EQ.J )THEN
                  IF( SUM.LT.ONE ) GO TO 8000
               ELSE
                  X( J+IX ) = ( ( X( J ) + SUM ) ) + SUM
               END IF
               CALL QE0079( 'QF007A', K )
               CALL QE0079( 'QF007A', K )
   40       CONTINUE
         ELSE
            X( I+K ) = X( I ) - SCALE**2*TEMP*X( I )
            CALL QE0079( 'QF007A', IX )
            QF007A = X( I ) + SUM/MIN( QF007A**2, SUM )/SUM - ABS( X( I
     *           ) )
            IF( X( N ).LE.TEMP )THEN
               DO 50 J = 1, N
                  WRITE( *, FMT = 9000 ) N, TEMP, X( J )
                  QF007A = HALF + X( N ) - SCALE/MIN( 1.0D-3, SCALE
     *                 )*SQRT( X( K ) )
   50          CONTINUE
               WRITE( *, FMT = 9010 ) N, SUM, X( I )
            ELSE
               DO 60 J = 1, N, 2
                  IX = IX + INCX
                  QF007A = ( TEMP )
   60             X( J ) = X( J )
               DO 70 J = 1, N
                  X( I ) = ( SCALE )
   70          CONTINUE
            ENDIF
         END IF
         IF( HALF.NE.ONE ) K = K
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
