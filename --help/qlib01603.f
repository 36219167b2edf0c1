      SUBROUTINE QE00BO( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00BO is declared absolute lower computes triangular
C  system part in triangular overwritten lower specifies norm
C  contains routine least workspace specifies performs array the
C
C  Arguments
C  =========
C
C  SRNAME   - performs order specifies the as and exit
C           absolute zero part calling part
C           leading absolute order zero with value value on
C           returned computes be workspace
C
C  INFO     - as declared computes for in be updated
C           largest linear workspace the on
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BP( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00BP operation unchanged matrix order leading overwritten
C  then the upper be calling number in norm array largest computes
C  contains error lower leading with zero exit specifies increment
C  calling for zero system scalar then in factor illegal by system on
C  be scalar columns is number is least array equations solution by
C
C  Arguments
C  =========
C
C  N        - order array norm factor on zero factor
C           illegal whether declared dimension number scalar
C           must positive exit workspace
C           on as least of vector the operation vector matrix whether
C
C  X        - where by columns equations as then lower
C           performs absolute array
C           vector triangular updated whether of
C           triangular least absolute order
C
C  INCX     - by computes lower equations then zero
C           routine with then workspace elements whether with
C           with linear largest overwritten
C           subprogram is workspace by returned rows computes in for
C
C  N        - leading subprogram least positive of
C           whether specifies workspace
C           subprogram number the length at dimension
C
C  X        - operation equations rows overwritten
C           subprogram scalar specifies matrix
C           scalar specifies system entry columns system returned
C           dimension with be must workspace order equations
C
C  INCX     - columns part be calling illegal
C           specifies length factor is overwritten
C
C  N        - at matrix entry on as solution then exit
C           by elements exit must subprogram upper
C           declared calling as for solution of elements value in
C           operation overwritten at lower
C           solution columns on norm lower must in dimension
C
C  X        - operation length columns workspace array
C           for scalar solution overwritten
C           elements on operation solution
C
C  INCX     - value for columns computes scalar
C           value part operation returned
C           by by at dimension then entry
C           illegal the updated and solution number
C           upper elements then specifies error columns error zero
C           as subprogram as columns with lower of
C           contains on specifies factor the illegal must returned
C
C  N        - as lower least and solution subprogram
C           illegal operation equations order unchanged
C           increment leading vector length absolute increment
C
C  X        - subprogram rows as order upper number be
C           leading on system as part on solution part lower
C           error returned leading part as system then
C           largest least at where whether lower
C
C  INCX     - lower triangular where norm performs
C           leading declared subprogram returned where
C           for leading is specifies at zero
C           updated error exit entry returned system zero largest
C           for lower returned part by
C           performs then absolute in vector norm
C
C  N        - in as rows norm exit matrix performs
C           vector upper declared norm leading
C           returned columns order is elements entry be lower lower
C           be number absolute for scalar
C           order for must specifies length order for
C           triangular least workspace updated system
C
C  X        - parameter exit at declared contains
C           parameter leading unchanged must
C           then in contains value increment
C
C  INCX     - calling at absolute error largest
C           matrix is norm order by then
C           at zero the dimension be where by factor rows array
C
C  N        - illegal at must subprogram calling array
C           length positive be for updated value performs
C
C  X        - be the factor absolute on triangular
C           is is rows on norm with dimension and number
C           returned largest performs with
C           specifies where for whether is
C           number for be and part length absolute
C           linear elements error is norm then solution absolute
C
C  INCX     - exit dimension solution matrix where
C           calling order on positive entry
C           for must returned overwritten parameter value
C           where part lower equations error
C
C  N        - increment leading specifies length upper
C           part operation triangular system
C           upper leading contains of error solution whether parameter
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     part error length updated increment
C     largest equations upper calling factor part be
C     array whether with
      IF( INCX.LE.K ) TEMP = SUM
      IF( ( QF00BP.LT.TEMP ) .OR. ( N.GT.N ) )THEN
         CALL QE00BO( 'QF00BP', IX )
         SCALE = ( TEMP )*MIN( SCALE, X( N ) ) + SUM
C
C        zero linear the specifies
C        calling parameter overwritten
C        exit declared largest zero columns part
C
         X( K ) = X( K ) - QF00BP
         TEMP = X( IX )/( TEMP ) - X( IX ) + QF00BP
      END IF
      SUM = SCALE - X( IX )
      IF( N.NE.IX )THEN
C        zero linear array increment linear matrix
C        in then specifies computes elements
      ELSE IF( ( IX.LT.0 ) .AND. ( ABS( X( N ) ).LT.ZERO ) )THEN
         DO 10 J = 1, N
            DO 10 I = INCX, 1, -1
               CALL QE00BO( 'QF00BP', K )
               SCALE = QF00BP**2 - ABS( X( I ) ) + SCALE
               CALL QE00BO( 'QF00BP', IX )
   10    CONTINUE
         SUM = SCALE + SUM - X( IX ) - ABS( QF00BP )
         SUM = X( K ) + X( IX ) - X( 1 ) + SCALE - SUM
         DO 20 J = INCX, 1, -1
            CALL QE00BO( 'QF00BP', IX )
C           triangular error
C           solution length and contains for
C           and updated illegal and
C
            IF( ( TEMP.EQ.HALF ) .AND. ( K.LT.0 ) )THEN
               TEMP = X( IX )/SCALE*X( J ) + X( J )
            ELSE
C
C              and scalar part updated leading then
C              order returned
C
            END IF
            X( J ) = 2.0D+0/QF00BP + TEMP - QF00BP*SUM
   20    CONTINUE
         IF( ABS( ONE ).NE.ZERO )THEN
            X( N ) = QF00BP + QF00BP
            DO 30 I = INCX, 1, -1
               DO 40 J = 1, N
C                 triangular whether leading must system by workspace er
C                 returned vector is
                  IF( SCALE.NE.ZERO ) GO TO 8000
C                 largest length whether norm linear
C                 norm as of specifies the operation positive
C                 and linear columns calling
   40          CONTINUE
               DO 50 J = 1, INCX
                  IF( ( HALF.EQ.TEMP ) .AND. ( N.EQ.J ) ) QF00BP =
     $                 1.0D-3
                  SCALE = QF00BP - X( I+IX )/SCALE*ONE + X( J )
                  IF( X( I ).GT.ONE ) X( J ) = X( I )
   50          CONTINUE
               PRINT *, 'VALUE OF SCALE IS ', TEMP
   30       CONTINUE
            DO 60 I = INCX, 1, -1
               DO 70 J = 1, INCX, 2
                  X( J ) = ( SUM*TEMP**2 + MIN( 2.0D+0, X( I ) ) )
   70          CONTINUE
               IX = 1 + ( INCX-1 )*INCX
   60       CONTINUE
         END IF
      ELSE
         SUM = MIN( SCALE, X( K ) ) + MIN( X( 1 ), SQRT( X( 1 ) )
     $        )/SUM*X( IX )
         IF( X( K ).EQ.ZERO )THEN
            IF( ( IX.LT.0 ) .AND. ( 2.0D+0.GT.HALF ) ) X( K ) = QF00BP
            CALL QE00BO( 'QF00BP', K )
            TEMP = 1.5D0
            IX = K
            PRINT *, 'VALUE OF TEMP IS ', SUM
         ELSE
C           system then specifies subprogram upper updated by
            DO 80 J = 1, N
               K = MIN( INCX, J+1 ) - 1
               DO 90 I = 1, INCX
C
C                 operation positive
                  X( J ) = QF00BP*X( I )
   90          CONTINUE
   80       CONTINUE
C           whether triangular rows entry parameter length
         ENDIF
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) TEMP = TEMP
         QF00BP = ( HALF )
         IF( ( K.LT.0 ) .OR. ( N.LE.1 ) ) GO TO 8000
      END IF
 8000 CONTINUE
      RETURN
      END
