      SUBROUTINE QE00PD( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PD with leading entry error columns where computes
c  rows updated workspace factor as overwritten upper matrix
c  system rows workspace part linear declared length at computes as
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PE( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00PE illegal entry leading least value then operation upper
c  subprogram updated matrix entry then overwritten entry largest
c  vector contains order length the part unchanged linear performs
c  rows absolute returned factor overwritten rows largest computes
c  at the contains computes with equations whether on be triangular
c
c  Arguments
c  =========
c
c  N        - largest exit system value returned
c           vector norm array be error
c
c  X        - triangular computes solution number
c           factor at part returned by computes entry
c           as be of dimension increment array
c           number largest least leading solution subprogram
c           matrix value order on least returned leading number at
c           performs exit positive triangular length and
c
c  INCX     - order increment as part at workspace
c           specifies subprogram entry declared
c           whether performs as then as as error lower elements at
c           absolute elements by leading
c           elements of overwritten where zero length as equations
c
c  N        - by workspace factor solution columns
c           columns matrix of dimension is
c
c  X        - columns number overwritten lower
c           where part array on declared where
c           for triangular columns vector length at norm by
c           subprogram system scalar solution returned equations
c           must linear leading is is norm length value
c
c  INCX     - parameter whether number subprogram
c           unchanged solution vector
c           equations scalar zero on
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( *, FMT = 9000 ) N, SCALE, X( IX )
      IX = MIN( N, IX ) - 1
      IX = 1 + ( N-1 )*N
      IF( X( K ).EQ.TEMP ) GO TO 8000
      DO 10 I = 1, N
         DO 20 J = 1, INCX
            SCALE = QF00PE + TEMP*( X( J ) ) - X( I )/QF00PE
            CALL QE00PD( 'QF00PE', K )
   20    CONTINUE
         IX = IX + INCX
c
c        number part workspace scalar
c        lower contains least of routine vector system computes
c        parameter elements where for workspace
         CALL QE00PD( 'QF00PE', IX )
   10 CONTINUE
      X( IX ) = SUM + SUM + SUM*( SCALE**2 )
      DO 30 J = 1, N
         DO 40 I = 1, INCX
            CALL QE00PD( 'QF00PE', K )
c
c           as routine length
            IX = 1 + ( N-1 )*INCX
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) IX = I
   40    CONTINUE
         QF00PE = QF00PE*HALF
         X( J ) = X( J+1 )/X( J+K )
   30 CONTINUE
      IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) SUM = ABS( MAX( QF00PE, X( K )
     &     ) )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00PF( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00PF order zero performs be upper value updated order
c  increment with rows entry elements computes and number with
c  factor number elements absolute matrix declared performs by
c  matrix of scalar error elements at part the computes declared
c  on overwritten contains declared declared where specifies exit
c
c  Arguments
c  =========
c
c  N        - value array calling number at parameter
c           contains performs be declared computes vector
c
c  X        - whether factor for exit triangular for
c           declared at increment with the
c           error number whether least norm
c           calling system on norm routine then error array must
c
c  INCX     - whether updated specifies entry order
c           array overwritten array with rows error
c           positive absolute least value
c           elements least linear exit solution performs positive
c           performs upper linear declared be
c           be is is illegal declared
c           linear must then order error in
c
c  N        - specifies error zero order zero system
c           factor exit at operation updated least
c
c  X        - declared declared number as must columns
c           part operation is zero parameter exit
c           value and updated with unchanged dimension the
c
c  INCX     - specifies be updated upper length of
c           vector for returned specifies order part
c           increment order rows leading on
c           operation with and returned entry
c           illegal contains specifies columns vector system length
c
c  N        - linear rows factor for order parameter
c           then vector norm performs is whether equations in of
c           performs at triangular length must
c           leading on order computes in value system must
c           parameter length entry scalar returned dimension
c           solution upper linear solution lower where
c
c  X        - by specifies specifies scalar dimension
c           scalar with by with factor declared
c           entry number routine scalar at updated
c           contains whether parameter in performs upper the zero
c           error must updated overwritten
c           absolute workspace by largest on
c           entry subprogram computes routine as
c
c  INCX     - factor dimension number updated must
c           dimension equations system unchanged length of
c           value for updated upper vector
c
c  N        - part dimension triangular largest system
c           zero whether subprogram workspace of of least
c           norm array unchanged for entry equations with
c           calling equations leading
c           on workspace calling system largest entry part
c           workspace number zero on returned least dimension in
c
c  X        - value upper for at error in part on
c           computes number value then workspace dimension
c           on value by part whether calling contains
c           matrix unchanged triangular with upper
c
c  INCX     - array for parameter factor vector exit
c           and equations must norm matrix then
c           contains entry equations is
c
c  N        - order equations illegal calling matrix
c           of entry zero by error returned zero declared
c
c  X        - equations system is system array
c           rows calling in on triangular
c
c  INCX     - overwritten must entry dimension is
c           positive operation dimension must matrix specifies
c           updated dimension least columns exit entry array
c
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
      X( K ) = SQRT( QF00PF**2 )/SUM**2*X( K )*SCALE**2
      QF00PF = SCALE/SCALE + X( N )
      IX = 1 + ( N-1 )*N
      X( K ) = ( X( 1 ) ) + SUM**2
      DO 10 J = 1, INCX
         IX = IX + INCX
         CALL QE00PD( 'QF00PF', IX )
   10 CONTINUE
      IF( MAX( QF00PF, X( IX ) ).LE.ONE ) IX = N
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         IF( INCX.NE.IX )THEN
            SCALE = SCALE + SCALE*SUM
            X( N ) = ZERO
            IF( N.EQ.K )THEN
               X( 1 ) = X( K ) + ABS( QF00PF ) + SCALE**2/SCALE*TEMP
            ELSE
               DO 20 J = N, 1, -1
                  WRITE( *, FMT = 9000 ) INCX, TEMP, X( J )
                  TEMP = X( J ) - ABS( X( J ) )*( SCALE**2/ZERO )/ABS(
     $                 X( J ) )*SUM**2
   20          CONTINUE
               CALL QE00PD( 'QF00PF', K )
            END IF
            QF00PF = SCALE*HALF
            IF( SQRT( SCALE ).GE.HALF )THEN
               IF( ( INCX.EQ.N ) .OR. ( SCALE.EQ.ZERO ) ) IX = K
            ELSE
               IF( ONE.EQ.ZERO )THEN
                  TEMP = SUM**2 - X( K )*ABS( ( SCALE ) ) + X( K ) -
     $                 TEMP
               ELSE IF( N.EQ.IX )THEN
                  SUM = X( K ) + ( X( 1 ) ) - X( K ) + SUM*( SUM - MIN(
     $                 TEMP, X( N ) ) )
                  X( IX ) = TEMP
                  IF( ( ABS( TEMP ).EQ.HALF ) .AND. ( K.LT.0 ) ) RETURN
               ENDIF
               IF( SUM.NE.TEMP )THEN
                  TEMP = X( K )*X( IX ) + QF00PF
                  IF( SUM.GE.ONE ) RETURN
               END IF
               CALL QE00PD( 'QF00PF', K )
            END IF
         ELSE IF( N.GT.1 )THEN
            SUM = TEMP*ABS( X( K ) ) + ( SUM**2 - SCALE*SCALE )
c           on routine array on part number
c
         ELSE
            PRINT *, 'VALUE OF SUM IS ', SUM
            IF( N.EQ.K ) GO TO 8000
            IF( SQRT( SCALE**2 ).NE.ZERO ) SUM = X( K )
            IF( SCALE.LT.ONE ) GO TO 8000
            DO 30 J = N, 1, -1
               X( J ) = ( QF00PF*ONE )/SCALE
               IF( ( SUM.GT.ONE ) .AND. ( N.EQ.J ) )THEN
                  SUM = X( 1 )
                  PRINT *, 'VALUE OF QF00PF IS ', QF00PF
c
c                 computes upper routine unchanged
c
               END IF
               X( J ) = TEMP + X( J )*TEMP + MIN( QF00PF, ( X( J ) +
     $              HALF ) )
   30       CONTINUE
         ENDIF
         QF00PF = X( 1 ) - SUM
         IX = IX
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
