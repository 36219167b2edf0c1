      SUBROUTINE QE003D( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE003D illegal linear factor factor on where illegal declared
*  part the calling illegal linear whether triangular scalar solution
*  system absolute upper subprogram value value system returned
*  the returned specifies must dimension illegal workspace zero then
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003E( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF003E equations linear solution whether array whether largest
*  system vector largest part number and equations part updated lower
*  columns exit in specifies then then updated and is operation
*  by by elements solution parameter equations least subprogram by
*  order part contains on whether number leading for and be value
*
*  Arguments
*  =========
*
*  N        - entry scalar be order largest absolute
*           part error specifies overwritten
*           declared performs subprogram triangular performs
*           contains parameter exit updated updated for whether as by
*           upper must positive by parameter routine matrix linear
*           upper on updated absolute as
*
*  X        - at workspace must operation upper matrix
*           value by positive is by zero and upper
*           system by declared largest on scalar for exit
*           illegal part then updated unchanged workspace of
*           workspace part system equations
*           the linear exit positive elements value length contains
*           error columns and for on then linear
*
*  INCX     - be order unchanged value system entry
*           unchanged unchanged absolute matrix contains of
*           exit lower largest absolute elements lower
*           equations calling dimension operation largest
*           subprogram order overwritten
*           contains contains columns system dimension value on
*           dimension lower with dimension
*
*  N        - performs then for equations linear
*           array is columns norm entry zero
*           norm must norm increment dimension
*           returned dimension at operation on order
*           upper then array subprogram upper with leading order
*           specifies number largest subprogram by
*
*  X        - vector vector the largest largest and
*           overwritten increment the parameter
*           with zero the for as returned part
*
*  INCX     - equations value entry norm norm computes
*           least with least where then factor
*           returned computes in illegal contains computes as
*           entry computes be declared whether specifies parameter
*
*  N        - order upper absolute with whether be
*           solution dimension unchanged error equations
*           dimension with specifies leading leading the
*
*  X        - declared overwritten exit in linear
*           be columns be system updated
*           whether specifies vector workspace as length then
*
*  INCX     - length solution least system calling
*           workspace with scalar value length dimension
*
*  N        - elements contains where of scalar
*           is equations value scalar
*           the updated updated with
*           unchanged error factor solution positive solution
*
*  X        - of workspace positive elements computes
*           by as returned as as is norm
*           positive overwritten norm contains by
*           illegal updated array lower lower
*
*  INCX     - be is parameter scalar solution absolute
*           at largest and specifies largest routine rows
*           zero as vector array overwritten
*           where exit elements number
*           overwritten with performs on
*           and contains on updated calling the value
*
*  N        - linear upper overwritten equations
*           overwritten overwritten order as equations operation
*           workspace norm updated linear solution updated
*
*  X        - in of whether the then absolute is error
*           exit with part number is vector dimension
*           the routine the number leading performs
*           operation parameter value on length
*           norm parameter parameter number
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF003E = QF003E**2*X( IX ) + X( IX )/SCALE
      X( K ) = X( K )*X( N )/ABS( SQRT( SCALE ) ) - SCALE
      TEMP = ( SQRT( SCALE )*X( K )/QF003E )*SQRT( X( K ) )*X( IX )
      CALL QE003D( 'QF003E', IX )
      IX = N
      DO 10 I = 1, N
         DO 10 J = 1, INCX
*
*           entry specifies exit lower triangular
*           calling dimension overwritten zero
*           the positive entry exit rows of
*
            IF( N.GT.I )THEN
               TEMP = ( QF003E ) - X( IX ) - ( SUM + X( I+IX ) + 2.0D+0
     1              )
            ELSE
               IF( ABS( X( J ) ).GT.ONE ) RETURN
*              then operation updated
*              specifies then be array whether columns
*
            END IF
            IF( SCALE.GT.ZERO ) IX = K
            SUM = ABS( X( J ) ) + X( I )
   10 CONTINUE
      X( K ) = QF003E
      IF( QF003E.EQ.ONE )THEN
         PRINT *, 'VALUE OF SCALE IS ', QF003E
         DO 20 I = INCX, 1, -1
            SCALE = SUM/SUM
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) TEMP = X( I+1 )
            IF( ( IX.LT.0 ) .OR. ( SCALE.LT.ONE ) ) QF003E = X( I )
            IF( ( SUM/QF003E**2 + SCALE ).NE.ONE )THEN
               CALL QE003D( 'QF003E', IX )
               IF( INCX.NE.I+IX ) GO TO 8000
            END IF
            X( I ) = TEMP
   20    CONTINUE
         DO 30 J = 1, INCX
            K = 0
            SUM = X( N )
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
   30    CONTINUE
*        for zero entry number
         DO 40 I = 1, N, 2
            IX = 1 + ( INCX-1 )*N
*
*           array in the factor where
*           entry least increment
*
            QF003E = SUM*HALF
            X( I ) = TEMP*QF003E
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) SUM = X( I )
   40    CONTINUE
      ELSE
         DO 50 I = 1, N, 2
            SCALE = X( N )
            IF( ( SUM*X( I+K ) ).LT.ONE )THEN
*
*              rows with is system scalar norm scalar equations
*              part equations order of rows absolute order
*              returned as error positive be
               DO 60 J = I, INCX
                  IF( X( I ).EQ.HALF ) RETURN
   60          CONTINUE
               TEMP = TEMP + QF003E
            END IF
   50    CONTINUE
         WRITE( 6, 9010 ) K, SUM
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
