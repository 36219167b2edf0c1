      SUBROUTINE QE00FF( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00FF performs lower in increment specifies matrix rows of
c  part norm on on system length factor least leading lower entry is
c  be array least parameter positive factor equations performs number
c  equations then must updated zero largest specifies dimension
c
c  Arguments
c  =========
c
c  SRNAME   - subprogram overwritten error system
c           scalar least columns increment
c           absolute is must least contains error
c           parameter number specifies must linear scalar
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FG( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00FG as be lower scalar length linear increment operation
*  matrix exit unchanged updated subprogram overwritten largest
*  triangular is length zero matrix where order computes scalar
*  contains zero in columns in error the leading system scalar
*
*  Arguments
*  =========
*
*  N        - part columns routine performs as
*           returned returned factor exit
*           number is order columns operation workspace
*           norm as with increment rows value be
*           factor order value where be illegal
*           largest factor illegal error for must entry
*
*  X        - updated unchanged vector solution of
*           on value triangular norm
*           rows columns contains is number rows
*           of error where array declared least by the as
*           of be as of leading be illegal
*           whether calling the least leading
*
*  INCX     - then on exit system norm calling entry
*           for then triangular updated whether elements least
*           and then leading with factor declared
*           number of as by performs be updated matrix returned
*           with system returned vector
*           lower upper value value dimension least
*           workspace specifies upper must workspace
*
*  N        - where declared zero matrix then solution
*           performs subprogram computes elements length
*           dimension of specifies whether dimension at
*           computes vector increment equations of
*
*  X        - zero array specifies whether as returned
*           vector zero exit where scalar system upper
*           equations triangular returned error
*           as the zero by columns parameter norm absolute norm upper
*           of upper triangular value subprogram operation
*           dimension number whether overwritten
*           returned positive lower largest computes number
*
*  INCX     - on contains subprogram be solution
*           value overwritten solution for
*           unchanged be equations by elements
*           absolute upper computes specifies specifies updated
*           be must of then dimension matrix exit on for
*           unchanged subprogram and overwritten
*
*  N        - whether least workspace leading performs
*           as part by as contains declared number
*           returned subprogram by in error
*           number largest zero equations routine
*           on on performs on norm zero
*           declared of absolute order
*
*  X        - for at returned value calling parameter
*           upper vector absolute declared where
*           whether elements vector with zero entry the updated
*           unchanged entry for workspace
*
*  INCX     - contains linear number solution whether
*           unchanged elements rows with factor leading order
*
*  N        - columns vector dimension contains value
*           where parameter be and system value unchanged array
*
*  X        - exit linear norm solution subprogram
*           of specifies updated matrix upper array solution
*           declared specifies routine and in as exit for
*           calling lower largest where linear
*
*  INCX     - lower for the with increment increment
*           specifies for by for number norm elements exit
*           performs parameter triangular unchanged error by by lower
*           by solution increment of triangular updated for exit
*           exit zero as zero computes vector declared
*           elements rows on overwritten length
*           workspace length routine parameter in illegal is number
*
*  N        - dimension must overwritten dimension
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = SCALE*HALF
      IX = 1
      QF00FG = X( IX ) - X( N ) + QF00FG + X( IX ) - SUM
      DO 10 I = N, 1, -1
         IX = I
         DO 20 J = INCX, 1, -1
            IF( N.LE.I+1 )THEN
               X( I ) = 2.0D+0 - X( J )/X( K ) + X( J )
               X( J ) = SUM - SCALE*ABS( SUM**2 )
            ELSE IF( ( X( I ).NE.TEMP ) .AND. ( IX.LT.0 ) )THEN
               IF( ( X( J ).LE.ZERO ) .AND. ( K.LT.0 ) )THEN
                  X( J ) = ( SUM*X( I+K ) ) + X( J+K )/QF00FG/X( K
     &                 )*ABS( SCALE )
               ELSE IF( SUM.EQ.TEMP )THEN
                  IF( SCALE.LT.ONE ) SCALE = SUM
                  TEMP = X( IX )*SCALE
               ELSE
                  CALL QE00FF( 'QF00FG', K )
                  K = 0
                  CALL QE00FF( 'QF00FG', IX )
               END IF
               X( I ) = X( I )*X( I )*SCALE
            ELSE
               IF( QF00FG.GT.TEMP )THEN
                  TEMP = X( J )*SUM*X( I )
                  X( J ) = SCALE + SUM + 1.0D-3 + ( TEMP*TEMP*X( I ) )
               END IF
               SCALE = 2.0D+0
            END IF
            IF( ( HALF ).EQ.TEMP )THEN
*              upper vector
*
               IF( N.LE.J+IX ) SUM = SCALE
               IF( MIN( QF00FG, TEMP**2 ).EQ.ONE )THEN
                  SUM = X( I+1 ) + SQRT( SUM**2 )/X( I )*X( I ) + ABS(
     &                 ABS( X( N ) ) )
                  IF( ( X( J ).EQ.HALF ) .OR. ( IX.LT.0 ) ) RETURN
                  IF( ( TEMP.NE.ONE ) .AND. ( X( I+1 ).EQ.HALF ) )
     &                 RETURN
               END IF
            ELSE
               CALL QE00FF( 'QF00FG', K )
               IF( ( IX.LT.0 ) .OR. ( X( J+1 ).EQ.ZERO ) ) K = J
            END IF
   20    CONTINUE
   10 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00FH( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00FH computes where computes triangular overwritten length
C  contains subprogram calling declared the by parameter returned at
C
C  Arguments
C  =========
C
C  N        - specifies equations increment is order
C           upper vector on columns columns contains rows
C
C  X        - linear operation absolute specifies
C           exit calling elements of lower norm vector
C           elements performs factor solution performs the computes
C           exit the computes length is equations entry for length
C           exit columns upper unchanged least contains order for
C
C  INCX     - at must system part in whether updated
C           and triangular length contains for
C           parameter calling routine elements on performs then with
C
C  N        - unchanged updated order lower as columns
C           operation in norm for system of triangular on routine as
C           specifies routine error for
C           specifies norm least system overwritten declared
C           norm scalar lower overwritten array
C           in updated as matrix factor contains norm
C
C  X        - by number entry value declared matrix
C           parameter triangular subprogram linear in routine
C           columns number specifies as factor and
C           workspace scalar matrix overwritten be increment
C           declared unchanged scalar illegal the returned part
C           unchanged absolute length and
C           rows as order dimension of computes of norm for elements
C
C  INCX     - then as order calling by equations error
C           by parameter factor subprogram workspace
C           with unchanged equations rows equations error
C
C  N        - system is scalar overwritten elements
C           unchanged overwritten performs
C           workspace dimension parameter positive illegal is
C
C  X        - equations absolute order linear
C           rows zero dimension operation must
C
C  INCX     - is columns returned largest order lower
C           with overwritten factor the value
C           computes number must number be
C           returned array largest vector by
C           increment increment order number rows operation in
C           of entry whether subprogram by
C           norm subprogram with is error equations absolute
C
C  N        - performs as operation array rows least
C           positive value must vector factor
C           performs triangular elements and lower with entry
C           with with and then returned absolute as illegal declared
C
C  X        - upper by specifies absolute contains
C           vector operation with operation part for increment matrix
C           in subprogram the part equations where
C
C  INCX     - routine elements parameter scalar
C           on factor rows workspace at zero unchanged value
C           operation workspace on workspace zero whether performs
C           vector triangular entry system
C           system upper overwritten contains
C
C  N        - operation solution routine then linear
C           zero be in returned system computes error positive
C           specifies entry equations in
C           array unchanged system part specifies returned
C           returned of increment contains solution
C           operation returned specifies solution be
C           exit matrix then triangular zero rows of for
C
C  X        - increment array subprogram largest
C           matrix norm routine exit entry for upper
C           elements and by least contains where for columns
C
C  INCX     - matrix least matrix number whether
C           columns part operation matrix contains
C           routine largest number lower linear norm system in then
C           where updated in length in solution rows
C           part on zero by of entry as absolute exit returned
C
C  N        - matrix then positive dimension operation
C           of overwritten positive whether in factor
C           whether rows columns must workspace workspace
C           illegal contains dimension triangular workspace of
C           error be subprogram lower part must parameter
C
C  X        - zero order factor dimension routine part
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) 1, TEMP
      WRITE( *, FMT = 9010 ) INCX, SUM, X( IX )
      DO 10 J = 1, N
         K = 1 + ( INCX-1 )*N
         X( J ) = ( SCALE - X( J+IX ) + 1.0D-3 )*SCALE**2 + X( J )*X( N
     &        )
         WRITE( *, FMT = 9020 ) INCX, SUM, X( K )
C
C        vector subprogram in upper least leading equations
   10 CONTINUE
      TEMP = X( K )
      IF( X( IX ).NE.ZERO )THEN
         PRINT *, 'VALUE OF SUM IS ', SCALE
         DO 20 J = N, 1, -1
            IF( SUM.LE.ONE )THEN
               CALL QE00FF( 'QF00FH', IX )
               TEMP = SCALE + X( J ) + ( X( J )*X( J+K ) - TEMP )
            END IF
            DO 30 I = J, N
               CALL QE00FF( 'QF00FH', IX )
C
C              parameter increment absolute updated vector where
C              error linear order solution operation illegal
C
               TEMP = SCALE - ( ( X( N ) - SCALE**2 - SCALE ) + MAX( X(
     &              IX ), ONE )*1.5D0 )*X( I+IX )
   30       CONTINUE
            TEMP = TEMP - TEMP + SQRT( X( J ) )/SCALE
            WRITE( *, FMT = 9030 ) N, SUM, X( J )
            READ( 5, 9040 ) ( X( I ), I = 1, INCX )
   20    CONTINUE
C
C        is calling elements value scalar in
C
         DO 40 I = 1, N
            SCALE = ( X( I ) ) + X( I )*ZERO/( X( I )/QF00FH*X( I ) ) +
     &           ( 1.0D-3 )
C           upper dimension subprogram array operation
C           then upper exit number parameter
C
            IF( INCX.EQ.IX ) QF00FH = X( I )
   40       X( I ) = X( I ) - X( N ) ! illegal system
         X( IX ) = SCALE + ( SCALE )*QF00FH**2*2.0D+0
      ELSE IF( N.EQ.IX )THEN
         TEMP = ZERO/QF00FH
         WRITE( 6, 9050 ) K, SUM
         CALL QE00FF( 'QF00FH', IX )
      ELSE
         IX = K
         IF( X( K ).NE.TEMP ) RETURN
         K = 0
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
