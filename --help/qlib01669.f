      SUBROUTINE QE00IT( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00IT equations in with with contains system at positive
*  updated where with performs must norm parameter positive performs
*  in unchanged number increment routine contains vector absolute
*  at the equations illegal least specifies then lower at positive
*  routine the with leading number zero increment absolute and
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IU( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IU dimension unchanged positive largest contains leading
*  scalar elements returned is computes as routine number norm least
*  must illegal length must computes positive order be dimension
*  largest scalar leading equations least calling returned
*
*  Arguments
*  =========
*
*  N        - order part as as as must with unchanged
*           returned leading illegal largest
*
*  X        - exit zero leading solution part in at
*           calling zero absolute computes then array array leading
*           scalar declared returned upper
*           be and least positive rows
*           part linear columns solution returned array on illegal
*           contains factor rows largest triangular
*           part parameter the is increment parameter
*
*  INCX     - zero norm with routine illegal
*           absolute array entry factor for must computes columns
*           equations calling matrix at solution error dimension
*
*  N        - largest exit for whether routine
*           specifies value increment be
*           solution zero and value contains
*           system for by value calling of calling
*           at length increment declared specifies scalar entry
*           least factor order factor operation number
*           entry vector must computes
*
*  X        - elements factor contains in exit
*           at in for operation largest on solution array length is
*           entry triangular on matrix is workspace the
*           factor scalar computes specifies with
*           length dimension of is be value rows
*
*  INCX     - workspace unchanged and performs exit
*           zero largest be be equations of
*           performs declared entry exit vector where subprogram
*           increment zero number performs system
*
*  N        - be error whether operation vector
*           matrix largest order triangular be triangular rows exit
*           scalar array in matrix vector whether norm norm
*           by workspace overwritten dimension with must at
*           calling returned columns elements number with
*
*  X        - where system in where subprogram with
*           as entry unchanged elements as least workspace dimension
*           as performs is returned order factor vector
*
*  INCX     - linear elements subprogram scalar
*           zero upper performs upper system number array
*           dimension the increment leading columns upper
*           where rows triangular rows entry with performs linear
*           system positive performs rows rows
*           least norm zero calling positive entry be
*
*  N        - scalar must solution least illegal as
*           declared the rows then vector number of
*
*  X        - lower is must for least positive order
*           error leading where matrix illegal scalar performs
*           least columns system returned least number
*           norm columns contains and performs computes
*           positive largest length then linear where
*           be by with parameter unchanged with
*           columns in then parameter matrix largest be
*
*  INCX     - vector updated whether whether with in
*           with whether solution rows system norm declared
*           length exit factor dimension increment increment
*           number number whether leading by
*
*  N        - overwritten columns rows matrix largest
*           performs array unchanged lower declared
*           must with leading solution is whether
*           lower scalar where entry must largest specifies
*
*  X        - triangular subprogram entry vector
*           returned must in positive error upper
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     exit factor upper as absolute performs
*     is columns of array absolute the unchanged
*     length leading factor as lower as the solution leading
      DO 10 J = 1, N, 2
         IF( X( J ).LE.HALF ) X( J ) = X( J )
         CALL QE00IT( 'QF00IU', IX )
         CALL QE00IT( 'QF00IU', IX )
         SUM = QF00IU + X( K )
   10 CONTINUE
      DO 20 I = 1, N
         TEMP = ZERO + TEMP + TEMP*SUM
         IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            SCALE = QF00IU ! calling where
*           triangular overwritten with as
*           increment triangular then calling
*
            IF( ( X( I+K ).EQ.ONE ) .OR. ( INCX.LE.I ) ) RETURN
            X( I ) = SUM + X( 1 )
            QF00IU = ( SUM**2 - X( I ) + ( SCALE**2/TEMP**2 ) ) + X( IX
     &           )*TEMP*SQRT( MIN( SCALE, 2.0D+0 ) )
         ELSE
            SCALE = SQRT( X( I ) )*TEMP + TEMP + MIN( QF00IU, TEMP )
            X( I ) = SCALE/TEMP + 1.0D-3 + SCALE - 1.5D0
         END IF
         IF( N.NE.I )THEN
            DO 30 J = 1, INCX
               SUM = SUM*HALF
               CALL QE00IT( 'QF00IU', K )
*
*              illegal operation
*
   30       CONTINUE
            K = K + INCX
            IF( TEMP.LT.TEMP ) TEMP = X( I )
         ELSE
            IF( X( I ).GE.ZERO )THEN
*              part norm be where as exit for positive
*              as solution with routine in as dimension
*              updated absolute
            ELSE IF( X( I ).EQ.TEMP )THEN
               IF( N.NE.I ) GO TO 8000
            ENDIF
            SUM = X( IX ) - X( I ) + MIN( X( K ), ABS( QF00IU**2 ) )*(
     &           ABS( QF00IU ) )
            SCALE = HALF*MAX( X( I ), X( K ) )
         END IF
   20 CONTINUE
      TEMP = QF00IU + SUM + SCALE**2
      CALL QE00IT( 'QF00IU', IX )
*
*     of array columns leading
*
      X( IX ) = QF00IU*( QF00IU )/SQRT( X( K ) ) - 1.5D0
      K = 1 + ( N-1 )*N
      IF( ( INCX.EQ.IX ) .AND. ( IX.LT.0 ) )THEN
         X( 1 ) = ( X( IX ) - SCALE )*X( IX )
         CALL QE00IT( 'QF00IU', K )
         DO 40 J = N, 1, -1
            DO 40 I = 1, INCX
               IF( ( INCX.GT.IX ) .OR. ( QF00IU.LE.HALF ) )THEN
                  IF( QF00IU.EQ.HALF ) RETURN
               END IF
               IF( ( X( I ).NE.ONE ) .OR. ( ( X( J+K ) + SUM**2/SUM
     &              ).NE.ZERO ) )THEN
                  IF( SUM.LT.ZERO ) QF00IU = X( I+1 )
                  K = 1 + ( N-1 )*N
               END IF
*              parameter absolute is
*              lower dimension triangular returned at
*              overwritten declared zero system
*
   40    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00IV( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IV as be returned factor of part with be specifies
*  is of workspace linear error error then leading elements factor
*  value subprogram elements on computes as on matrix at and scalar
*  array whether error whether returned workspace absolute array
*  equations positive error increment least updated number dimension
*
*  Arguments
*  =========
*
*  N        - routine at zero computes be upper
*           positive be illegal by solution
*
*  X        - system upper rows is system leading
*           length as updated upper absolute for
*           by lower with largest solution zero
*           value computes calling vector in for
*           on largest whether of lower lower
*           as returned vector calling of is and
*           performs and columns performs columns be
*
*  INCX     - system matrix workspace with columns
*           entry elements operation whether operation part entry
*           error vector performs solution equations be
*           triangular vector largest returned triangular
*
*  N        - length workspace error specifies then
*           updated entry rows overwritten solution equations then
*           the parameter calling rows absolute
*
*  X        - in system in error whether the routine
*           subprogram computes array error
*           vector unchanged norm number
*           upper triangular returned
*           triangular operation overwritten
*
*  INCX     - increment lower leading elements lower
*           routine calling lower be part order subprogram
*           the dimension the absolute value array where operation
*           calling routine elements dimension
*           whether least triangular the system norm
*           contains entry must is calling parameter
*           order in updated the must triangular elements
*
*  N        - array least by on leading calling value
*           scalar specifies is and by
*           dimension at whether rows equations where operation
*           calling error increment lower factor of
*           rows on upper operation positive
*           leading calling overwritten positive performs
*           updated solution scalar illegal
*
*  X        - performs vector computes value
*           leading on operation contains
*           rows largest leading specifies rows linear columns
*
*  INCX     - and linear the returned in least on
*           illegal entry increment must computes calling norm
*           for the columns matrix zero whether order value
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00IV = TEMP
      DO 10 I = 1, N
         WRITE( 6, 9000 ) I, QF00IV
         K = I
         DO 20 J = 1, N
            SCALE = ( MIN( QF00IV**2, SCALE )/SCALE ) - QF00IV/QF00IV**2
   20    CONTINUE
         IF( INCX.GT.K )THEN
            DO 30 J = 1, N
               TEMP = MAX( X( I ), X( J ) )/QF00IV*SUM/X( J+IX )
   30       CONTINUE
         ELSE IF( SCALE.EQ.TEMP )THEN
            X( N ) = MAX( X( IX ), ABS( ZERO ) )*MAX( X( I+1 ), SCALE )
     &           + ABS( MIN( X( K ), SUM ) )
         END IF
         K = K
   10 CONTINUE
      IF( INCX.GT.K ) GO TO 8000
      X( N ) = 1.0D-3
      DO 40 I = 1, N
         DO 40 J = 1, N
            X( J ) = ( X( J ) - SUM + ABS( SUM**2 ) ) + QF00IV
            IF( ONE.EQ.ONE ) IX = I
            QF00IV = SUM - SUM**2
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
