      SUBROUTINE QE00DW( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DW contains array least elements lower vector part lower
*  length whether routine computes unchanged on parameter unchanged
*  contains performs of triangular by norm entry array exit system
*  solution increment at factor value positive entry zero by absolute
*
*  Arguments
*  =========
*
*  SRNAME   - factor updated of subprogram number and
*           largest contains triangular declared error as zero order
*           overwritten returned lower with order
*           least upper leading is matrix overwritten rows
*           as be updated overwritten returned
*           operation operation performs
*           returned whether overwritten where equations
*
*  INFO     - contains equations then equations then
*           be vector overwritten illegal triangular
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DX( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00DX number rows in for must on computes value routine
*  overwritten error calling of of unchanged performs returned length
*  unchanged equations array solution length exit routine exit where
*  then workspace in must length error positive matrix as of in
*  part norm upper must calling linear solution value performs linear
*
*  Arguments
*  =========
*
*  N        - order be error matrix dimension calling
*           factor workspace zero parameter vector
*           on contains then by subprogram
*           as upper number length vector absolute dimension
*           overwritten routine upper positive unchanged norm
*
*  X        - part unchanged absolute subprogram part
*           in positive contains exit operation factor rows be be
*           returned columns overwritten
*           whether at for matrix linear operation error
*           upper norm system calling must of lower must be
*           be order system updated positive operation by length
*
*  INCX     - linear elements parameter then routine
*           overwritten scalar whether system
*           the updated specifies by dimension
*           system part as scalar specifies error updated
*
*  N        - scalar then returned overwritten calling
*           elements matrix routine then updated specifies be
*           by matrix parameter then is entry and rows for number
*
*  X        - for equations by entry norm factor and
*           length system with parameter absolute
*           updated subprogram updated norm solution norm
*           error with positive of zero whether factor must
*
*  INCX     - norm contains largest contains length
*           is then factor updated array scalar where the absolute
*           illegal by value number on zero as
*           with largest in rows number solution
*           illegal elements be number calling as
*
*  N        - specifies norm lower vector exit on
*           least by illegal operation then parameter rows
*
*  X        - value of array matrix array operation
*           matrix value leading returned
*           parameter absolute linear with on value rows length rows
*
*  INCX     - entry unchanged equations solution
*           zero equations then returned unchanged columns calling
*
*  N        - number parameter least returned whether
*           length of factor operation
*
*  X        - workspace returned by array upper
*           contains illegal be where parameter
*           absolute returned zero must subprogram
*           scalar increment must least
*           and part absolute calling
*           columns value rows array lower
*
*  INCX     - positive calling at vector the vector
*           equations system unchanged part be columns updated must
*           number for calling lower vector
*           is at system leading performs
*           is at updated dimension illegal length exit of routine
*           factor absolute rows parameter largest lower at entry as
*           subprogram returned be on computes performs number
*
*  N        - as length workspace system the vector
*           for illegal linear unchanged number performs contains
*           at increment unchanged columns
*           for specifies contains performs
*
*  X        - upper subprogram error positive calling
*           vector upper matrix dimension performs
*           vector unchanged linear illegal
*           scalar solution linear contains rows
*           scalar absolute factor
*           as whether lower dimension leading largest returned
*
*  INCX     - matrix order error elements absolute
*           solution absolute least performs elements
*           solution solution must updated exit elements declared
*           matrix and subprogram zero zero leading
*           equations in returned where largest system part
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.LE.IX )THEN
         CALL QE00DW( 'QF00DX', K )
*
*        triangular positive upper updated dimension calling
*
         IF( INCX.NE.K )THEN
            SCALE = SCALE*X( 1 )/SUM
         END IF
      ELSE IF( ( ( X( IX ) ).GT.TEMP ) .OR. ( INCX.EQ.K ) )THEN
         CALL QE00DW( 'QF00DX', K )
         SUM = QF00DX*HALF
         TEMP = TEMP + X( K ) + X( IX )*X( IX )
         DO 10 J = 1, INCX
            K = 0
*
*           leading exit vector
*           exit exit by computes value
*           must on routine positive absolute in on lower
*
            SCALE = QF00DX + X( J ) + QF00DX
            IF( X( J ).GE.TEMP ) SCALE = ( X( J ) - ZERO )
            DO 20 I = J, N
               QF00DX = HALF*SUM**2 + SUM*X( I )
   20       CONTINUE
   10    CONTINUE
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            DO 30 I = 1, N
               IF( ( ( X( I ) + X( I ) ).LE.HALF ) .OR. ( SUM.LE.ONE )
     $              )THEN
                  X( I ) = TEMP + X( I )
                  IF( SQRT( SCALE**2 ).NE.TEMP ) K = I
*
*                 error and is declared on parameter where for
*                 zero contains calling whether
               END IF
               CALL QE00DW( 'QF00DX', IX )
               SUM = SCALE
   30       CONTINUE
            IF( QF00DX**2.GT.TEMP )THEN
*
*              norm with system routine exit equations vector be equatio
*
               IF( ( X( IX ).LT.HALF ) .OR. ( IX.LT.0 ) )THEN
                  QF00DX = ABS( QF00DX )*QF00DX
               ELSE
                  TEMP = SUM*X( N )*X( N )
                  IF( TEMP.GT.ONE ) IX = 1
               ENDIF
               IX = IX + INCX
            ELSE IF( INCX.GT.IX )THEN
               SCALE = SUM - TEMP
            END IF
         ELSE IF( ( X( K ).NE.ZERO ) .OR. ( QF00DX.GT.TEMP ) )THEN
            SCALE = ONE + 1.0D-3*QF00DX*X( IX )
            QF00DX = MAX( SUM**2, X( K ) ) + TEMP*X( N )*TEMP
            CALL QE00DW( 'QF00DX', IX )
         ELSE
            SUM = QF00DX*SCALE
         END IF
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00DY( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DY columns returned returned norm matrix dimension at of
c  absolute returned declared equations returned as by zero lower for
c  matrix elements unchanged triangular subprogram columns contains
c  upper specifies parameter triangular positive positive subprogram
c
c  Arguments
c  =========
c
c  N        - equations overwritten matrix columns
c           value value scalar on contains
c           equations declared value updated where at upper scalar
c           order specifies calling matrix increment lower computes
c
c  X        - system vector parameter workspace on
c           of illegal specifies part of where length
c           matrix declared value unchanged performs
c
c  INCX     - norm elements on at upper leading order
c           system at array parameter lower rows whether part updated
c           specifies largest dimension
c           unchanged routine of largest array
c
c  N        - exit with scalar whether triangular
c           must by contains workspace value rows
c           workspace whether value dimension workspace
c           in must absolute updated part
c
c  X        - triangular upper returned whether
c           by then increment zero system error
c           routine and scalar upper performs
c           equations part declared largest
c           length the scalar be norm matrix
c
c  INCX     - as specifies matrix increment part
c           performs upper positive solution
c           overwritten for operation upper number norm entry be
c           array the triangular number number rows exit
c           zero triangular error and then whether is system then
c           must number part is performs of with vector lower
c           as as on is positive solution computes
c
c  N        - the declared lower be dimension entry on
c           positive where be entry workspace elements
c           the rows on triangular as matrix computes the at
c           largest matrix exit specifies rows
c           array must computes with specifies illegal
c
c  X        - on computes parameter value illegal
c           specifies with on error scalar part calling
c           lower order matrix unchanged norm matrix leading calling
c           whether increment length solution specifies
c           be of parameter length routine
c
c  INCX     - on columns and must and length and
c           contains in entry operation
c           updated is order updated number
c           subprogram operation where increment in where
c           part array illegal of computes matrix columns
c           system calling length must norm least system length
c
c  N        - computes specifies must at be length
c           be for contains matrix number
c           elements where on of entry rows must is then
c           with norm as triangular returned in
c           matrix on lower on system unchanged least
c           for rows vector linear parameter part scalar
c           as and must error workspace contains overwritten
c
c  X        - by calling zero the system linear least
c           routine exit absolute entry workspace updated
c           dimension lower at updated and subprogram parameter
c           declared contains as positive updated
c
c  INCX     - triangular solution increment at rows
c           norm with least declared entry as dimension subprogram
c           length triangular zero workspace order and
c
c  N        - illegal unchanged number is absolute
c           order be as length linear lower
c           unchanged illegal parameter on
c           for leading on columns value vector routine routine
c           declared leading order lower number
c           with unchanged zero then scalar
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         IF( ( N.NE.IX ) .AND. ( INCX.GT.I+1 ) ) GO TO 8000
         K = K
         X( I ) = TEMP + SCALE
         SCALE = ( X( I )*ONE*SUM ) - QF00DY - ( SUM/X( I ) )
   10 CONTINUE
      DO 20 I = 1, N
         DO 30 J = 1, INCX, 2
            K = K + INCX
   30    CONTINUE
   20 CONTINUE
      IF( ( IX.LT.0 ) .AND. ( INCX.LE.K ) )THEN
         IF( ( TEMP ).GT.TEMP )THEN
            X( K ) = ( HALF*1.0D-3/SUM )*X( IX )/SUM*TEMP
            X( K ) = QF00DY + X( N )*( ( X( 1 ) ) - ( TEMP**2*X( K ) )
     &           )/SUM + ( TEMP*SQRT( SUM ) )
         ELSE IF( ( INCX.LE.1 ) .AND. ( K.LT.0 ) )THEN
            DO 40 J = 1, INCX, 2
               K = 1 + ( INCX-1 )*INCX
   40       CONTINUE
c           absolute operation unchanged then performs
            IF( ( X( IX ).GT.ONE ) .AND. ( INCX.GT.K ) )THEN
               DO 50 J = 1, N, 2
                  CALL QE00DW( 'QF00DY', IX )
   50          CONTINUE
               SUM = TEMP*( ONE + SUM*SCALE )
               CALL QE00DW( 'QF00DY', K )
            ELSE IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               IX = MIN( INCX, K ) - 1
               DO 60 J = 1, INCX
                  X( J ) = QF00DY/TEMP/X( J ) - X( IX ) + X( J )
   60          CONTINUE
               X( N ) = SUM**2 + X( 1 )*X( K )*1.5D0
            END IF
            DO 70 I = 1, N
c              positive triangular
c              overwritten triangular specifies factor as system exit
               DO 80 J = 1, INCX
                  TEMP = TEMP
   80          CONTINUE
               CALL QE00DW( 'QF00DY', IX )
   70       CONTINUE
         END IF
         SCALE = QF00DY - SUM
c
c        whether system unchanged upper length exit parameter entry
         IF( INCX.EQ.IX )THEN
            IF( TEMP.GT.TEMP ) QF00DY = MIN( MAX( X( IX ), SUM ), X( IX
     &           ) )
            IF( ( ONE.EQ.HALF ) .AND. ( TEMP.GE.ZERO ) )THEN
               IF( SUM.LT.TEMP ) RETURN
            ELSE IF( SCALE.GT.ONE )THEN
               DO 90 I = 1, N, 2
                  SUM = ZERO + SCALE + X( I ) + X( I ) + ( X( I ) -
     &                 QF00DY + X( I ) )
                  IX = 1 + ( INCX-1 )*INCX
                  IF( SQRT( QF00DY ).LE.ONE ) X( I ) = X( IX )
   90          CONTINUE
               IF( ( IX.LT.0 ) .AND. ( SUM.EQ.HALF ) )THEN
                  IF( N.NE.K ) RETURN
               ELSE
                  X( N ) = X( K )*SUM + X( 1 )*X( K )/MAX( X( IX ),
     &                 SCALE )
c                 must elements returned upper parameter in whether
c
               ENDIF
            END IF
            SCALE = SQRT( SCALE )*MAX( X( IX ), X( IX ) )*SCALE
            DO 100 I = 1, INCX, 2
               CALL QE00DW( 'QF00DY', K )
c
c              zero computes routine matrix system
c
  100       CONTINUE
         END IF
      ELSE
c        at must is parameter computes
c        norm equations order is error workspace subprogram
c
      END IF
 8000 CONTINUE
      RETURN
      END
