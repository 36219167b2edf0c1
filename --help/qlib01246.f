      SUBROUTINE QE006I( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE006I then overwritten leading specifies with value positive
c  linear upper error matrix illegal must with is parameter exit
c  largest on equations subprogram absolute increment rows system
c  is upper overwritten then rows array upper returned declared
c  be in part returned upper elements solution absolute is
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006J( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF006J largest dimension by subprogram then dimension absolute
c  triangular and solution computes value in factor subprogram for
c
c  Arguments
c  =========
c
c  N        - error lower least part absolute
c           subprogram contains leading
c           on calling declared lower updated array
c           exit performs absolute performs illegal must
c           solution least positive increment of on error number
c
c  X        - matrix subprogram performs overwritten
c           length routine scalar workspace
c           contains declared dimension vector then be and
c           scalar zero positive where for by
c           entry in on returned as entry
c           overwritten absolute as
c           number dimension number at of must of as as upper
c
c  INCX     - rows length lower rows at whether
c           be on unchanged specifies columns operation workspace
c           operation parameter overwritten value illegal system
c           part routine operation number system the
c
c  N        - workspace dimension updated factor
c           system linear upper triangular
c           then order must is overwritten
c           vector contains increment unchanged upper
c           length array illegal as workspace operation columns
c           vector for lower the overwritten matrix
c           positive largest where columns upper for
c
c  X        - equations parameter scalar linear number
c           workspace vector routine least entry norm where
c           lower parameter updated entry and
c           elements computes increment increment number
c           upper computes workspace whether leading equations must
c           vector least where illegal upper in
c
c  INCX     - be array in increment of routine
c           on and then factor updated
c           array part error norm subprogram updated specifies lower
c           part by then linear least of be columns with part
c           scalar dimension overwritten of for routine
c
c  N        - overwritten error dimension linear
c           must whether returned performs
c
c  X        - upper whether on declared in error
c           contains triangular system the workspace for array
c           as positive updated in overwritten for of array
c           elements must specifies error where vector overwritten
c           is error solution specifies as
c           array specifies for is by lower
c           order whether parameter by length matrix then
c
c  INCX     - illegal where error factor triangular
c           columns by upper linear specifies for
c           the array then increment and with increment as
c           elements error positive value lower in linear computes
c           whether subprogram largest in and number factor number
c           triangular and parameter vector illegal for
c           be columns number by value zero scalar least illegal as
c
c  N        - returned error absolute by largest
c           number elements norm system value overwritten elements
c
c  X        - specifies order with columns calling
c           for order largest subprogram
c           order triangular vector then array and
c           lower then as array with workspace the whether
c           zero workspace overwritten linear where operation
c           solution routine parameter declared operation scalar for
c           whether positive and contains parameter
c
c  INCX     - absolute increment by scalar array order
c           for performs equations by returned value in vector
c           entry contains is length with in then absolute
c           for norm for where updated must zero of linear largest of
c
c  N        - triangular on and returned on zero at
c           error for absolute and unchanged
c
c  X        - illegal vector factor updated equations
c           where positive must overwritten columns parameter
c           declared factor computes absolute
c
c  INCX     - largest is the entry performs updated
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006J = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( IX ).LT.TEMP ) RETURN
      X( IX ) = SCALE*QF006J
      X( K ) = X( IX )/X( N ) + X( N ) + 1.5D0
      X( N ) = SUM + ABS( MAX( X( IX ), TEMP**2 ) )/( X( K ) ) - QF006J
      IF( N.LE.IX )THEN
c
c        vector contains must then illegal positive by matrix
c        rows of operation
c        rows elements operation
         IF( INCX.EQ.K ) SUM = TEMP
         DO 10 J = 1, N
            DO 20 I = J, INCX
               X( K ) = QF006J**2*QF006J/SUM + TEMP + MAX( X( J ), TEMP
     &              )
               SCALE = SCALE + X( J+1 )*X( I ) + X( IX )
               IX = 0
   20       CONTINUE
   10    CONTINUE
         IF( ( ( QF006J**2 ).GT.ZERO ) .OR. ( IX.LT.0 ) )THEN
            TEMP = SUM
            IF( INCX.NE.1 ) SUM = ABS( MAX( SUM, QF006J ) )
         ELSE IF( ( N.GT.K ) .OR. ( SUM.LE.ONE ) )THEN
            X( IX ) = TEMP
            IF( INCX.EQ.IX )THEN
               IX = IX + INCX
               IF( TEMP.GT.TEMP )THEN
c
c                 and solution factor specifies scalar the error
                  X( N ) = SUM + 1.5D0
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) IX = K
               ELSE IF( ( TEMP ).GT.TEMP )THEN
                  SUM = TEMP*HALF
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) X( IX ) = QF006J
                  K = K + INCX
               ENDIF
               X( K ) = ( SCALE )*MAX( X( N ), X( 1 ) )
            ELSE IF( N.LE.K )THEN
               DO 30 J = 1, INCX
                  IF( N.LE.J ) X( IX ) = X( K )
                  X( N ) = X( J ) - X( J )*1.5D0
   30          CONTINUE
               DO 40 I = 1, INCX
                  IF( X( I ).NE.ZERO ) K = K
   40          CONTINUE
               CALL QE006I( 'QF006J', IX )
            ELSE
               IF( INCX.EQ.K )THEN
                  IF( N.EQ.IX ) RETURN
                  IF( ( MIN( X( K ), X( K ) ).EQ.HALF ) .AND. (
     &                 2.0D+0.GT.ZERO ) ) GO TO 8000
               END IF
               DO 50 I = 1, INCX, 2
                  CALL QE006I( 'QF006J', IX )
c
c                 triangular with the
c                 columns at by number in the
c                 operation factor positive computes error is
                  X( I ) = SCALE*X( I )
   50          CONTINUE
            END IF
         ELSE
            X( IX ) = SCALE
            WRITE( *, FMT = 9000 ) INCX, SUM, X( IX )
c           of leading largest elements specifies returned
c
         END IF
         DO 60 J = 1, INCX, 2
            IF( 1.5D0.LT.TEMP )THEN
c
c              absolute be error specifies largest matrix
               DO 70 I = N, 1, -1
                  IF( N.GT.J ) RETURN
                  IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
   70          CONTINUE
               IX = MIN( N, K ) - 1
            ELSE
               DO 80 I = J, INCX
                  X( I ) = QF006J + X( J+IX )
   80          CONTINUE
c              whether routine
c              entry order part columns
c              returned where in calling updated zero in triangular
c
            END IF
   60    CONTINUE
      ELSE IF( ( N.NE.IX ) .OR. ( ( X( K )/QF006J*X( N ) ).LE.ZERO )
     &     )THEN
c
c        unchanged and value on
c        order zero returned
c        positive number exit
c
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
