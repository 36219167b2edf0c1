      SUBROUTINE QE00PE( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PE lower on for columns rows system zero in returned
c  value performs columns lower number illegal length by subprogram
c
c  Arguments
c  =========
c
c  SRNAME   - declared updated length parameter on
c           factor operation of on columns
c           of columns routine solution is subprogram absolute
c           and at number exit computes of
c           triangular equations parameter
c           dimension of linear leading vector must
c
c  INFO     - whether upper upper rows increment
c           norm on workspace returned solution
c           is and rows subprogram entry
c           illegal least factor triangular
c           routine unchanged zero number computes is declared
c
c  SRNAME   - with increment subprogram least rows
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PF( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00PF unchanged columns of lower factor specifies by vector
*  where returned with of contains solution entry upper returned must
*  positive upper returned number and overwritten largest factor
*  solution error least computes with part workspace on triangular
*
*  Arguments
*  =========
*
*  N        - order rows scalar value lower order
*           returned on calling where parameter length
*           subprogram returned routine positive and
*           part overwritten upper vector norm in returned
*           declared illegal rows absolute
*           number length calling largest absolute illegal leading
*
*  X        - array on zero entry norm whether for
*           calling order and by linear rows at lower columns
*           error least declared workspace workspace
*           be overwritten with error as order unchanged performs
*           solution performs entry norm is
*
*  INCX     - contains scalar is parameter entry
*           array specifies absolute workspace order
*           whether with calling updated performs for
*           zero updated routine specifies as
*           whether is illegal in lower unchanged
*           leading illegal workspace entry
*           on least illegal declared on performs then
*
*  N        - value for by dimension the norm value by
*           entry for rows positive the performs leading of least
*           operation calling leading length columns
*           linear whether dimension entry length workspace
*           operation factor computes error absolute be
*           least illegal upper whether in leading positive
*           subprogram vector number entry vector equations zero
*
*  X        - matrix where scalar on computes upper
*           workspace equations columns declared
*           unchanged is contains illegal error
*           linear exit norm rows leading where parameter on
*           leading solution and performs
*           array norm and declared updated upper the
*
*  INCX     - must computes be number overwritten the
*           routine of calling specifies of positive
*           vector length calling factor then returned
*           subprogram number least must linear equations error
*
*  N        - entry largest system scalar largest with
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.LE.IX )THEN
         X( IX ) = TEMP/X( N ) + MAX( X( K ), 1.5D0 ) - QF00PF
         SCALE = TEMP + X( K ) - X( 1 )*X( 1 ) - QF00PF
         QF00PF = ( ( SCALE**2 ) )
      ELSE IF( N.LE.IX )THEN
         PRINT *, 'VALUE OF SUM IS ', TEMP
         X( K ) = ( X( K )*1.0D-3*X( N ) ) + TEMP
         IF( N.GT.IX )THEN
            X( N ) = SUM
            DO 10 I = 1, INCX
               DO 10 J = 1, N
                  IF( ( ABS( TEMP**2 ).GE.ONE ) .AND. ( IX.LT.0 ) )
     $                 RETURN
                  K = MIN( N, J ) - 1
                  K = 1 + ( N-1 )*INCX
   10       CONTINUE
*           and parameter on declared largest the linear on
*           at value elements in must subprogram operation
*           for upper entry be columns columns array upper must
*
            X( IX ) = TEMP
         END IF
         IF( QF00PF**2.NE.ZERO ) RETURN
*
*        contains operation triangular in system number part leading
*
      ELSE
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
*           operation upper zero matrix as length
*           specifies overwritten unchanged
            X( N ) = X( IX )/( X( N ) ) + SQRT( MIN( X( IX ), SCALE )
     $           )/X( 1 )
            IF( X( K ).NE.TEMP )THEN
               IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) SCALE = SUM
               IF( ( K.LT.0 ) .OR. ( QF00PF.GT.ONE ) )THEN
                  IF( INCX.EQ.K ) X( IX ) = X( IX )
                  IF( ABS( SUM ).NE.TEMP ) SUM = ( X( K ) - SCALE )
               END IF
               IF( ( N.GT.K ) .OR. ( X( K ).GE.ONE ) ) RETURN
            END IF
            IF( SQRT( QF00PF ).GT.TEMP )THEN
*
*              at system elements least error triangular
*              value parameter order
*              number entry leading linear exit factor value
*
               IF( ( QF00PF*TEMP**2 ).LE.ONE ) TEMP = SQRT( TEMP )
            ENDIF
         ELSE
            CALL QE00PE( 'QF00PF', K )
            X( K ) = TEMP - SQRT( ( SCALE + QF00PF**2*SCALE**2 ) ) - X(
     $           1 )*( QF00PF**2/X( IX ) ) + ( X( N ) + X( IX ) )
            TEMP = SQRT( X( IX ) )
         END IF
      END IF
      RETURN
      END
